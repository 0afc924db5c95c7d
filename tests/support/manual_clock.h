// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/clock.h"

// A clock that only moves when told to. It keeps the real moment and a steady count; the local reading is the
// real moment in the local time zone (or exactly the reading set, for a time the local clock never shows).
class ManualClock final : public Clock
{
public:
    ManualClock() : ManualClock(QDate(2026, 1, 1), 0) {}
    ManualClock(QDate date, int msecs);

    LocalTime now() const override { return m_now; }
    qint64 utcMs() const override { return m_utc; }
    qint64 steadyMs() const override { return m_steady; }

    // Time passes until the local clock shows this reading (the first of two, in the hour repeated when daylight
    // saving time ends); a reading earlier than now sets the clock back.
    void set(QDate date, int msecs);
    // Real time passes (or, for a negative amount, the clock is set back that far).
    void advance(qint64 msecs);
    // Time passes until this real moment (or the clock is set back to it).
    void setUtc(qint64 utcMs);
    // The wall clock is set to this reading (by hand, by a time server): no time passes.
    void jump(QDate date, int msecs);
    void jump(qint64 utcMs);
    // The machine sleeps this long: the wall clock moves on, the steady count stands still.
    void sleep(qint64 msecs);

private:
    void moveTo(qint64 utcMs, bool timePasses);

    LocalTime m_now;
    qint64 m_utc = 0;
    qint64 m_steady = 1'000'000;
};
