// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/time_of_day_alarm.h"

#include "engine/local_moment.h"
#include "platform/wall_clock_watch.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kMsPerDay = 86'400'000;
constexpr int kMsPerMinute = 60'000;

// The end (exclusive) of the minute-long window that opens at `start`.
int windowEnd(int start)
{
    return start - start % kMsPerMinute + kMsPerMinute;
}

// Real milliseconds from the reading `from` of the local clock to the local time `msecs` on `date` (later than
// `from`). Around a change of daylight saving time this differs from the difference of the two readings. Where
// the conversion cannot be trusted (a time inside the spring gap, the repeated autumn hour, which it resolves one
// way only) the shorter of the two is taken: a check that comes early only plans again.
qint64 distance(const LocalTime& from, QDate date, int msecs)
{
    const qint64 local = from.date.daysTo(date) * qint64(kMsPerDay) + msecs - from.msecs;
    const QDateTime a(from.date, QTime::fromMSecsSinceStartOfDay(from.msecs));
    const QDateTime b(date, QTime::fromMSecsSinceStartOfDay(msecs));
    if (!a.isValid() || !b.isValid())
        return local;
    const qint64 real = a.msecsTo(b);
    return real > 0 ? std::min(local, real) : local;
}
} // namespace

TimeOfDayAlarm::TimeOfDayAlarm(const Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TimeOfDayAlarm::check);
    m_watch = new WallClockWatch(this);
    connect(m_watch, &WallClockWatch::clockChanged, this, &TimeOfDayAlarm::check);

    const LocalTime now = m_clock.now();
    m_ready = readyAt(now.msecs, windowStart(now.date));
    m_readyDate = now.date;
    plan(now);
}

TimeOfDayAlarm::~TimeOfDayAlarm() = default;

void TimeOfDayAlarm::setAlarmTime(int hour, int minute, int second)
{
    m_time = QTime(std::clamp(hour, 0, 23), std::clamp(minute, 0, 59), std::clamp(second, 0, 59));
    const LocalTime now = m_clock.now();
    m_ready = readyAt(now.msecs, windowStart(now.date));
    m_readyDate = now.date;
    plan(now);
}

void TimeOfDayAlarm::setEnabled(bool on)
{
    m_enabled = on;
    const LocalTime now = m_clock.now();
    catchUp(now);
    plan(now);
}

void TimeOfDayAlarm::check()
{
    const LocalTime now = m_clock.now();
    catchUp(now);
    const int start = windowStart(now.date);
    bool goOff = false;
    if (start >= 0 && now.msecs >= start && now.msecs < windowEnd(start)) {
        if (m_enabled && m_ready && !spentOn(now.date)) {
            m_ready = false;
            m_spentDate = now.date;
            m_spentTime = m_time;
            goOff = true;
        }
    } else {
        m_ready = readyAt(now.msecs, start);
    }
    plan(now);
    // Last, because the receiver commonly sets the alarm again.
    if (goOff)
        emit alarm();
}

int TimeOfDayAlarm::windowStart(QDate date) const
{
    return LocalMoment::firstAtOrAfter(date, m_time.msecsSinceStartOfDay());
}

void TimeOfDayAlarm::catchUp(const LocalTime& now)
{
    // A day has begun since the ready flag was last worked out (the machine slept through midnight, or no check
    // was due): a check at midnight, outside any window, would have set it.
    if (now.date > m_readyDate)
        m_ready = true;
    m_readyDate = now.date;
}

bool TimeOfDayAlarm::readyAt(int msecs, int start) const
{
    if (m_time == QTime(0, 0, 0))
        return true;
    return msecs < (start >= 0 ? start : m_time.msecsSinceStartOfDay());
}

void TimeOfDayAlarm::plan(const LocalTime& now)
{
    const int start = windowStart(now.date);
    const bool inWindow = start >= 0 && now.msecs >= start && now.msecs < windowEnd(start);
    qint64 next = 0;
    if (!(inWindow && m_enabled && m_ready && !spentOn(now.date))) {
        // The moments at which a check can change something: the window opens (go off), the window closes and
        // midnight (the ready flag turns). Later days are planned from midnight.
        next = distance(now, now.date.addDays(1), 0);
        if (start >= 0 && now.msecs < start)
            next = std::min(next, distance(now, now.date, start));
        if (start >= 0 && now.msecs < windowEnd(start) && windowEnd(start) < kMsPerDay)
            next = std::min(next, distance(now, now.date, windowEnd(start)));
        next = std::clamp<qint64>(next, 1, kLongestPlanMs);
    }
    m_planned = next;
    m_timer->start(static_cast<int>(next));
}
