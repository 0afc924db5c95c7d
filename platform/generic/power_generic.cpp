// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems the program has no way yet to shut down or log off on: every request is refused.
#include "platform/power.h"

namespace {
class NoPower final : public Power
{
public:
    bool request(PowerRequest) override { return false; }
};
} // namespace

std::unique_ptr<Power> createPower()
{
    return std::make_unique<NoPower>();
}
