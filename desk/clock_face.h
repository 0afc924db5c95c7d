// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/clock.h"

#include <QTimer>
#include <QWidget>

class TimeOfDayAlarm;

// The face of the desktop clock: the time of day in digits, "hh:mm" or "hh:mm:ss", in its font and colours.
// It reads the time only from its Clock. While it is visible it reads and repaints once a second, on the
// second; hidden, it costs nothing but one timer that wakes it at midnight, so the time hook still sees
// the day turn.
class ClockFace : public QWidget
{
    Q_OBJECT
public:
    explicit ClockFace(Clock& clock, QWidget* parent = nullptr);

    void setSecondsVisible(bool visible);
    bool secondsVisible() const { return m_seconds; }
    void setTextColor(const QColor& color);
    QColor textColor() const { return m_textColor; }

    // The text shown for a time of day (milliseconds since midnight).
    QString textFor(int msecs) const;
    QString text() const { return textFor(m_shown.msecs); }

    // Reads the clock once, as every tick does: the hook sees the reading, then the digits follow it.
    void readTime();
    // True while the face repaints on its own (it does only while it is visible).
    bool isTicking() const { return m_tick.isActive(); }
    // When the face will next read the clock while hidden (milliseconds from now).
    int dayWatchInterval() const { return m_dayWatch.interval(); }

    // The chime alarm rides on this clock: it is set here by its owner and checked against its readings.
    void setAlarm(TimeOfDayAlarm* alarm) { m_alarm = alarm; }
    TimeOfDayAlarm* alarm() const { return m_alarm; }

    // The longest the face sleeps while hidden: a late wake-up after a jump of the wall clock or a
    // suspend still notices the new day within this time.
    static constexpr int kMaxDayWatchMs = 10 * 60 * 1000;

signals:
    // Every reading of the clock passes here first (the calendar turns to the new day on it).
    void DingClockGetTime(const LocalTime& reading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void planTick();
    void planDayWatch();

    Clock& m_clock;
    LocalTime m_shown;
    bool m_seconds = true;
    QColor m_textColor = Qt::black;
    QTimer m_tick;
    QTimer m_dayWatch;
    TimeOfDayAlarm* m_alarm = nullptr;
};
