// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QObject>
#include <QTime>
#include <QtGlobal>

class Clock;
class QTimer;
class WallClockWatch;

// The event engine's alarm: it goes off once, at or after a real moment. A check that comes late (the machine was
// busy) still goes off; whether what fell due meanwhile is performed or was missed is the engine's to judge.
//
// Nothing is polled. One precise single-shot timer runs to the moment (at most kLongestPlanMs ahead, so a change
// nobody reports, such as a new time zone, is noticed within it); it is measured in real time, so a change of
// daylight saving time in between does not move it. A WallClockWatch plans again at once when the wall clock is
// set or the machine wakes up.
class MomentAlarm : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLongestPlanMs = 3'600'000;

    explicit MomentAlarm(const Clock& clock, QObject* parent = nullptr);
    ~MomentAlarm() override;

    // Goes off once at or after `utcMs` (milliseconds since 1970 UTC); a moment already reached goes off from the
    // event loop, soon.
    void setMoment(qint64 utcMs);
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    qint64 moment() const { return m_moment; }
    // The local time of day of the moment, to the second.
    QTime alarmTime() const;

    // One check against the clock: what the timer runs. Tests call it after moving a clock of their own.
    void check();

    // The interval (ms) the timer was last started with; -1 when it is stopped.
    qint64 plannedInterval() const { return m_planned; }
    WallClockWatch* wallClockWatch() const { return m_watch; }

signals:
    void alarm();
    // A check that did not go off (the timer's longest plan ran out, or the wall clock changed).
    void looked();

private:
    void plan();

    const Clock& m_clock;
    qint64 m_moment = 0;
    bool m_enabled = false;
    QTimer* m_timer = nullptr;
    WallClockWatch* m_watch = nullptr;
    qint64 m_planned = -1;
};
