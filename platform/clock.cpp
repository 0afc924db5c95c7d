// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/clock.h"

#include <QDateTime>
#include <QDeadlineTimer>

LocalTime RealClock::now() const
{
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date(), t.time().msecsSinceStartOfDay()};
}

qint64 RealClock::utcMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 RealClock::steadyMs() const
{
    // The monotonic clock, which on Linux stands still while the machine is suspended.
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

RealClock& RealClock::instance()
{
    static RealClock clock;
    return clock;
}
