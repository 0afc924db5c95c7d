// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDate>
#include <QDateTime>

// A reading of the local wall clock: the calendar day and the time of day in milliseconds since midnight.
struct LocalTime
{
    QDate date;
    int msecs = 0;

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The reading as a local date and time, for what needs one (a mail's Date header).
inline QDateTime localDateTime(const LocalTime& t)
{
    return QDateTime(t.date, QTime::fromMSecsSinceStartOfDay(t.msecs));
}

// Every piece of code that needs "now" asks a Clock, so tests can drive time by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
    // The real moment, in milliseconds since 1970-01-01 00:00 UTC. Unlike the local reading it never repeats when
    // daylight saving time ends.
    virtual qint64 utcMs() const = 0;
    // A steady count of milliseconds: it is not moved when the wall clock is set, and it stands still while the
    // machine sleeps. Only differences between two readings mean anything.
    virtual qint64 steadyMs() const = 0;

    QDate today() const { return now().date; }
    int timeOfDay() const { return now().msecs; }
};

// The system's local time.
class RealClock final : public Clock
{
public:
    LocalTime now() const override;
    qint64 utcMs() const override;
    qint64 steadyMs() const override;
    static RealClock& instance();
};
