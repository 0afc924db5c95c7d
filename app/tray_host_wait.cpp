// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/tray_host_wait.h"

TrayHostWait::TrayHostWait(TrayHostWatch& watch, int waitMs, QObject* parent) : QObject(parent), m_watch(watch)
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(waitMs);
    // Reports only when no host was found; a found host stops the timer, and this check also
    // covers a timeout already queued.
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_found == TrayHostWatch::Host::None)
            emit noTrayHost();
    });
    connect(&m_watch, &TrayHostWatch::hostChanged, this, &TrayHostWait::check);
}

void TrayHostWait::start()
{
    // The current host is checked at once, because a host already there may never send
    // hostChanged.
    m_deadline.start();
    m_watch.start();
    check(m_watch.host());
}

void TrayHostWait::check(TrayHostWatch::Host host)
{
    // The first host found wins; a later change, or a None, is ignored, so hostFound is emitted at
    // most once.
    if (m_found != TrayHostWatch::Host::None || host == TrayHostWatch::Host::None)
        return;
    m_found = host;
    m_deadline.stop();
    emit hostFound(host);
}
