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

    QDate today() const { return now().date; }
    int timeOfDay() const { return now().msecs; }
};

// The system's local time.
class RealClock final : public Clock
{
public:
    LocalTime now() const override;
    static RealClock& instance();
};
