// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/moment_alarm.h"

#include "platform/clock.h"
#include "platform/wall_clock_watch.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

MomentAlarm::MomentAlarm(const Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &MomentAlarm::check);
    m_watch = new WallClockWatch(this);
    connect(m_watch, &WallClockWatch::clockChanged, this, &MomentAlarm::check);
}

MomentAlarm::~MomentAlarm() = default;

void MomentAlarm::setMoment(qint64 utcMs)
{
    m_moment = utcMs;
    plan();
}

QTime MomentAlarm::alarmTime() const
{
    // Only the second is kept; milliseconds are dropped.
    const QTime time = QDateTime::fromMSecsSinceEpoch(m_moment).time();
    return QTime(time.hour(), time.minute(), time.second());
}

void MomentAlarm::setEnabled(bool on)
{
    m_enabled = on;
    plan();
}

void MomentAlarm::check()
{
    if (m_enabled && m_clock.utcMs() >= m_moment) {
        // Disabled before the signal, so each moment goes off once and plan stops the timer.
        m_enabled = false;
        plan();
        emit alarm(); // last: the receiver commonly sets the alarm again
        return;
    }
    // Not yet due: the rest of the time is measured again, after a clock change or the longest
    // plan running out.
    plan();
    emit looked();
}

void MomentAlarm::plan()
{
    if (!m_enabled) {
        m_timer->stop();
        m_planned = -1;
        return;
    }
    // A moment already past plans 0, going off from the event loop; one more than kLongestPlanMs
    // ahead waits that long, which also keeps the int cast in range.
    m_planned = std::clamp<qint64>(m_moment - m_clock.utcMs(), 0, kLongestPlanMs);
    m_timer->start(static_cast<int>(m_planned));
}
