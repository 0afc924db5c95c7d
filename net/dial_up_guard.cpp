// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/dial_up_guard.h"

void DialUpGuard::before()
{
    m_before = m_links.activeLinks();
}

void DialUpGuard::after(bool breakRC)
{
    if (!breakRC)
        return;
    // Every link that was not up before came up during the action, even when another one went down meanwhile.
    const QList<DialUpLink> now = m_links.activeLinks();
    for (const DialUpLink& link : now) {
        if (!m_before.contains(link))
            m_links.hangUp(link);
    }
}
