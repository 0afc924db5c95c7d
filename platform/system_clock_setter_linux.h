// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/system_clock_setter.h"

#include <QDBusConnection>
#include <QObject>

// Sets the clock through systemd's timedated on the system bus (SetTime, absolute, without asking the user
// interactively: an unattended event has no one to answer a password prompt). Only when timedated cannot be
// reached at all (no system bus, no such service) is the clock set directly, which the kernel allows only to a
// process with the right to set the time. A refusal by timedated (no permission, network time switched on) is
// final: the program does not go round it.
class TimedatedClockSetter final : public QObject, public SystemClockSetter
{
    Q_OBJECT

public:
    // Sets the clock without timedated; true when the system took the time.
    using DirectSetter = std::function<bool(qint64 usecSinceEpoch)>;

    TimedatedClockSetter(const QDBusConnection& bus, DirectSetter direct, QObject* parent = nullptr);

    void setSystemClock(const QDateTime& instant, Done done) override;
    QString refusal() const override { return m_refusal; }

    // clock_settime on the real-time clock.
    static bool setClockDirectly(qint64 usecSinceEpoch);

private:
    QDBusConnection m_bus;
    DirectSetter m_direct;
    QString m_refusal;
};
