#pragma once

#include "platform/clock.h"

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
