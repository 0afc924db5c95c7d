// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/tray_host_watch.h"

#include <QObject>
#include <QTimer>

// Waits at start for a notification area. A session's panel may come up a little (or a lot) after the program:
// `hostFound` tells once that one is there, whenever that is; if none has come when the time is up, `noTrayHost`
// tells the program to show itself another way meanwhile.
class TrayHostWait : public QObject
{
    Q_OBJECT
public:
    TrayHostWait(TrayHostWatch& watch, int waitMs, QObject* parent = nullptr);
    void start();
    // The notification area found; None until one is.
    TrayHostWatch::Host found() const { return m_found; }

signals:
    void hostFound(TrayHostWatch::Host host);
    void noTrayHost();

private:
    void check(TrayHostWatch::Host host);

    TrayHostWatch& m_watch;
    QTimer m_deadline;
    TrayHostWatch::Host m_found = TrayHostWatch::Host::None;
};
