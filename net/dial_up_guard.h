// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/dial_up_links.h"

#include <QList>

// Wraps one network action: a dial-up link the system opened for the action (dialling on demand) is hung up
// when the action ends. It never dials, and a link that was up before the action stays up.
class DialUpGuard
{
public:
    explicit DialUpGuard(DialUpLinks& links) : m_links(links) {}

    // Before the action: notes which links are up.
    void before();
    // After the action: with `breakRC` set, hangs up the links that came up since before(). A listing that fails
    // counts as no links.
    void after(bool breakRC);

private:
    DialUpLinks& m_links;
    QList<DialUpLink> m_before;
};
