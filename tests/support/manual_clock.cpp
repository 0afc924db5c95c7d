// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/support/manual_clock.h"

#include <QDateTime>

namespace {
// The date and time are read as a local reading and converted to milliseconds of UTC since the
// epoch.
qint64 utcOf(QDate date, int msecs)
{
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs)).toMSecsSinceEpoch();
}
} // namespace

ManualClock::ManualClock(QDate date, int msecs) : m_now{date, msecs}, m_utc(utcOf(date, msecs))
{
}

// The steady count grows only on a forward move where time passes. For example, at utc 1000,
// advance(500) adds 500, while advance(-500), jump or sleep leave it unchanged.
void ManualClock::moveTo(qint64 utcMs, bool timePasses)
{
    if (timePasses && utcMs > m_utc)
        m_steady += utcMs - m_utc;
    m_utc = utcMs;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs);
    m_now = {local.date(), local.time().msecsSinceStartOfDay()};
}

void ManualClock::set(QDate date, int msecs)
{
    moveTo(utcOf(date, msecs), true);
    // Overwrites the converted reading with the one asked for, so a skipped or repeated local time
    // still reads exactly as set.
    m_now = {date, msecs};
}

void ManualClock::advance(qint64 msecs)
{
    moveTo(m_utc + msecs, true);
}

void ManualClock::setUtc(qint64 utcMs)
{
    moveTo(utcMs, true);
}

void ManualClock::jump(QDate date, int msecs)
{
    moveTo(utcOf(date, msecs), false);
    m_now = {date, msecs};
}

void ManualClock::jump(qint64 utcMs)
{
    moveTo(utcMs, false);
}

void ManualClock::sleep(qint64 msecs)
{
    // Moves the wall clock only. Time does not pass for the steady count.
    moveTo(m_utc + msecs, false);
}
