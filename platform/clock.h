#pragma once

#include <QDate>

// A reading of the local wall clock: the calendar day and the time of day in milliseconds since midnight.
struct LocalTime
{
    QDate date;
    int msecs = 0;

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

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

// A clock that only moves when told to.
class ManualClock final : public Clock
{
public:
    ManualClock() = default;
    ManualClock(QDate date, int msecs) : m_now{date, msecs} {}

    LocalTime now() const override { return m_now; }
    void set(QDate date, int msecs) { m_now = {date, msecs}; }
    // Moves forward (or back, for a negative amount), carrying into the date.
    void advance(qint64 msecs);

private:
    LocalTime m_now{QDate(2026, 1, 1), 0};
};
