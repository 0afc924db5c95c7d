// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/sleep_watch.h"

#include <QDBusConnection>

// systemd-logind's PrepareForSleep signal on the system bus: true before a suspend or hibernation, false after
// the resume. Without a system bus (or without logind) nothing is ever reported.
class LogindSleepWatch final : public SleepWatch
{
    Q_OBJECT
public:
    explicit LogindSleepWatch(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);
    // True when the subscription to the signal was accepted.
    bool isWatching() const { return m_watching; }

private Q_SLOTS:
    void PrepareForSleep(bool start);

private:
    bool m_watching = false;
};
