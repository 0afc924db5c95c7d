// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems the program cannot set the clock on: every attempt ends as refused.
#include "platform/system_clock_setter.h"

namespace {
class NoClockSetter final : public SystemClockSetter
{
public:
    void setSystemClock(const QDateTime&, Done done) override { done(false); }
};
} // namespace

std::unique_ptr<SystemClockSetter> createSystemClockSetter()
{
    return std::make_unique<NoClockSetter>();
}
