// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/recurrence.h"

#include "engine/event_record.h"

#include <QDate>

namespace {
// Division that rounds down, so negative counts (only a hand-edited file has them) still give a valid result.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The day number reached by adding whole months, the day of the month clamped to the month's length.
qint64 addMonths(qint64 dayNumber, qint64 count)
{
    if (count == 0)
        return dayNumber;
    const QDate date = EventFields::fromDayNumber(dayNumber);
    const qint64 months = static_cast<qint64>(date.year()) * 12 + (date.month() - 1) + count;
    const int year = static_cast<int>(floorDiv(months, 12));
    const int month = static_cast<int>(months - static_cast<qint64>(year) * 12) + 1;
    const int day = std::min(date.day(), QDate(year, month, 1).daysInMonth());
    return EventFields::dayNumber(QDate(year, month, day));
}
} // namespace

EventRecord movedTo(const EventRecord& record, Occurrence at)
{
    EventRecord moved = record;
    moved.setDay(EvField::EvDate, at.day);
    moved.setTime(EvField::EvTime, at.msecs);
    return moved;
}

qint64 linearMs(Occurrence moment)
{
    return moment.day * EventFields::kMsPerDay + moment.msecs;
}

Occurrence fromLinearMs(qint64 ms)
{
    const qint64 day = floorDiv(ms, EventFields::kMsPerDay);
    return {day, static_cast<int>(ms - day * EventFields::kMsPerDay)};
}

RecurrencePeriod RecurrencePeriod::of(const EventRecord& record)
{
    return {record.number(EvField::EvRecMonths),
            static_cast<qint64>(record.number(EvField::EvRecDays)) * EventFields::kMsPerDay +
                static_cast<qint64>(record.number(EvField::EvRecHours)) * 3'600'000 +
                static_cast<qint64>(record.number(EvField::EvRecMinutes)) * 60'000};
}

Occurrence NextOccurrence(Occurrence from, const RecurrencePeriod& period)
{
    // Whole days of the fixed part and those its milliseconds reach past midnight both land on the date, so
    // adding everything as wall-clock milliseconds to the month-moved date is the same sum.
    return fromLinearMs(addMonths(from.day, period.months) * EventFields::kMsPerDay + from.msecs + period.fixedMs);
}

Occurrence NextOccurrence(const EventRecord& record)
{
    return NextOccurrence({record.day(EvField::EvDate), record.time(EvField::EvTime)}, RecurrencePeriod::of(record));
}

MoveOnResult MoveOnPast(const EventRecord& record, Occurrence now, Occurrence since)
{
    MoveOnResult result;
    const Occurrence due{record.day(EvField::EvDate), record.time(EvField::EvTime)};
    if (!record.flag(EvField::EvRec) || due > now)
        return result;
    const RecurrencePeriod period = RecurrencePeriod::of(record);
    const bool useFin = record.flag(EvField::EVRecUseFinDate);
    const qint64 finMs = record.day(EvField::EvRecFinDate) * EventFields::kMsPerDay; // the finish day at 00:00
    const qint64 dueMs = linearMs(due);
    const qint64 nowMs = linearMs(now);
    const qint64 sinceMs = linearMs(since);

    result.passed = 1;
    result.missed = dueMs > sinceMs ? 1 : 0;
    result.lastPassed = due;
    result.at = due;

    if (period.months < 0 || period.fixedMs < 0 || (period.months == 0 && period.fixedMs == 0)) {
        // The period never reaches the future (all counts 0, or a hand-edited negative count). The firing would
        // rewrite it in place, or finish it when the finish date refuses even that.
        const Occurrence next = NextOccurrence(due, period);
        if (useFin && linearMs(next) > finMs)
            result.fate = MoveOnResult::Fate::Finished;
        return result;
    }

    if (period.months == 0) {
        // A fixed period: the occurrences are due + i * P, so the first one after now is found by division.
        const qint64 p = period.fixedMs;
        const qint64 firstAfter = (nowMs - dueMs) / p + 1;
        qint64 lastIndex = firstAfter - 1; // the last occurrence at or before now
        if (useFin && dueMs + firstAfter * p > finMs) {
            // The firing refuses the step onto an occurrence after the finish day's midnight.
            lastIndex = std::min(lastIndex, std::max<qint64>(0, floorDiv(finMs - dueMs, p)));
            result.fate = MoveOnResult::Fate::Finished;
            result.at = fromLinearMs(dueMs + lastIndex * p);
        } else {
            result.fate = MoveOnResult::Fate::Moved;
            result.at = fromLinearMs(dueMs + firstAfter * p);
        }
        result.passed = lastIndex + 1;
        result.lastPassed = fromLinearMs(dueMs + lastIndex * p);
        const qint64 firstMissed = sinceMs < dueMs ? 0 : floorDiv(sinceMs - dueMs, p) + 1;
        result.missed = std::max<qint64>(0, lastIndex + 1 - firstMissed);
        return result;
    }

    // Months: the clamped day a step stores is where the next step starts, so each period is one step. Every
    // step moves at least 28 days, so a year's gap costs at most twelve.
    Occurrence current = due;
    for (;;) {
        const Occurrence next = NextOccurrence(current, period);
        if (useFin && linearMs(next) > finMs) {
            result.fate = MoveOnResult::Fate::Finished;
            result.at = current;
            return result;
        }
        if (next > now) {
            result.fate = MoveOnResult::Fate::Moved;
            result.at = next;
            return result;
        }
        current = next;
        ++result.passed;
        if (linearMs(current) > sinceMs)
            ++result.missed;
        result.lastPassed = current;
    }
}

QList<Occurrence> UpcomingOccurrences(const EventRecord& record, Occurrence now, int count)
{
    QList<Occurrence> out;
    Occurrence current{record.day(EvField::EvDate), record.time(EvField::EvTime)};
    if (!record.flag(EvField::EvRec)) {
        if (current > now && count > 0)
            out.append(current);
        return out;
    }
    if (current <= now) {
        const MoveOnResult moved = MoveOnPast(record, now, now);
        if (moved.fate != MoveOnResult::Fate::Moved)
            return out;
        current = moved.at;
    }
    const RecurrencePeriod period = RecurrencePeriod::of(record);
    const bool useFin = record.flag(EvField::EVRecUseFinDate);
    const Occurrence fin{record.day(EvField::EvRecFinDate), 0};
    while (out.size() < count) {
        out.append(current);
        const Occurrence next = NextOccurrence(current, period);
        if ((useFin && next > fin) || next <= current)
            break;
        current = next;
    }
    return out;
}
