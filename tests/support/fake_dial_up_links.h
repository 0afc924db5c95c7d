// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/dial_up_links.h"

// Dial-up links set by hand; records what it is asked to hang up.
class FakeDialUpLinks final : public DialUpLinks
{
public:
    QList<DialUpLink> activeLinks() override
    {
        ++listings;
        return links;
    }
    void hangUp(const DialUpLink& link) override
    {
        hungUp.append(link);
        links.removeAll(link);
    }

    QList<DialUpLink> links;
    QList<DialUpLink> hungUp;
    int listings = 0;
};
