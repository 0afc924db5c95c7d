// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/clock.h"

#include <QDate>
#include <QObject>
#include <QTime>

class QTimer;
class WallClockWatch;

// An alarm that knows only a time of day. It goes off once a day: at the first check at or after its time,
// provided that check falls inside the same minute; a day whose minute passes unchecked (the machine slept
// through it, the clock was set past it) is missed, never caught up.
//
// The ready flag carries the "once": going off clears it; a check outside the alarm's minute sets it exactly when
// the time of day is earlier than the alarm time (or the alarm time is 00:00:00), and so does setting the alarm
// time. An alarm set to a time already passed today therefore goes off first tomorrow. The first check on a new
// day finds the flag set, as a check at midnight would have left it, even when the machine slept through the
// night: woken inside the alarm's minute, the alarm goes off.
//
// Checks are not polled. One precise single-shot timer runs to the next moment that matters (the alarm's second,
// the end of its minute, midnight; at most kLongestPlanMs ahead), measured in real time so a change of daylight
// saving time in between does not delay it. A WallClockWatch re-plans at once when the wall clock is set or the
// machine wakes up.
//
// Two deliberate differences from a plain 450 ms poll of the rule above:
// - A time of day that does not exist on a date (the hour skipped when daylight saving time starts, 02:30 on
//   the last Sunday of March in Central Europe) would never be reached; the alarm goes off instead at the first
//   moment after the gap (03:00:00 there), with the same one-minute window.
// - The alarm remembers the date and alarm time of its last going-off and does not go off again for that same
//   date and time. So setting the clock back, by any amount within the same day, or the hour repeated when
//   daylight saving time ends, never repeats a going-off. The memory holds one going-off only: after setting the
//   clock back across midnight past a later going-off, an earlier day's moment can come again. Re-arming the
//   same time of day on the same day does not make the alarm go off twice either; a different time does.
class TimeOfDayAlarm : public QObject
{
    Q_OBJECT
public:
    // Plans never reach further than this, so that a change nobody reports (the time zone) is noticed within it.
    static constexpr int kLongestPlanMs = 3'600'000;

    explicit TimeOfDayAlarm(const Clock& clock, QObject* parent = nullptr);
    ~TimeOfDayAlarm() override;

    // Sets hour (0-23), minute and second (0-59); values out of range are brought into range. Recomputes the
    // ready flag from the current time of day.
    void setAlarmTime(int hour, int minute, int second);
    QTime alarmTime() const { return m_time; }

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    bool isReady() const { return m_ready; }

    // One check against the clock: what the timer runs. Tests call it after moving a clock of their own.
    void check();

    // The time of day (ms since midnight) at which the alarm's minute-long window opens on `date`: the alarm time,
    // or for a time skipped on that date the first moment after the gap; -1 when the date has no such moment.
    int windowStart(QDate date) const;

    // The interval (ms) the timer was last started with; 0 means "check as soon as the event loop runs".
    qint64 plannedInterval() const { return m_planned; }
    WallClockWatch* wallClockWatch() const { return m_watch; }

signals:
    void alarm();

private:
    void catchUp(const LocalTime& now);
    bool readyAt(int msecs, int start) const;
    bool spentOn(QDate date) const { return m_spentDate == date && m_spentTime == m_time; }
    void plan(const LocalTime& now);

    const Clock& m_clock;
    QTime m_time{0, 0, 0};
    bool m_enabled = false;
    bool m_ready = false;
    QDate m_readyDate; // the day the ready flag was last worked out on
    QDate m_spentDate; // the last going-off: its date and the alarm time it was for
    QTime m_spentTime;
    QTimer* m_timer = nullptr;
    WallClockWatch* m_watch = nullptr;
    qint64 m_planned = -1;
};
