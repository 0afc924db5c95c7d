// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems without dial-up links the program knows how to list: there are none to hang up.
#include "platform/dial_up_links.h"

namespace {
class NoDialUpLinks final : public DialUpLinks
{
public:
    QList<DialUpLink> activeLinks() override { return {}; }
    void hangUp(const DialUpLink&) override {}
};
} // namespace

std::unique_ptr<DialUpLinks> createDialUpLinks()
{
    return std::make_unique<NoDialUpLinks>();
}
