// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QList>
#include <QtGlobal>

#include <compare>

class EventRecord;

// A moment as the event table keeps it: a day number (days since 30 December 1899) and a time of day in
// milliseconds. Whole numbers only, so no rounding can creep into a date.
struct Occurrence
{
    qint64 day = 0;
    int msecs = 0;

    auto operator<=>(const Occurrence&) const = default;
};

// One recurrence period of a record: whole months (applied to the date, the day clamped to the month's length)
// and a fixed part of days, hours and minutes. Dates and times are local wall-clock readings, so the fixed part
// is exactly that many milliseconds of wall-clock time: a day is a calendar day, also across a change of
// daylight saving time.
struct RecurrencePeriod
{
    qint64 months = 0;
    qint64 fixedMs = 0;

    static RecurrencePeriod of(const EventRecord& record);
};

// The moment moved one period on: months first (the day clamped to the length of the month reached), then days,
// then hours and minutes, whose whole days carry into the date.
Occurrence NextOccurrence(Occurrence from, const RecurrencePeriod& period);
// The record's date and time moved one recurrence period on.
Occurrence NextOccurrence(const EventRecord& record);

// What the firing would have done to a recurring record had it fired at every occurrence up to `now`.
struct MoveOnResult
{
    enum class Fate
    {
        Unchanged, // not recurring, not due yet, or a period that never reaches the future
        Moved,     // `at` is the first occurrence strictly after now
        Finished,  // the finish date refused a period: `at` is the last occurrence (deleted when EvDelete is set)
    };
    Fate fate = Fate::Unchanged;
    Occurrence at;
    qint64 passed = 0;     // occurrences at or before now, the record's own due moment included
    qint64 missed = 0;     // of those, the ones strictly after `since`
    Occurrence lastPassed; // the latest of them
};

// Moves a record whose due moment is at or before `now` on to its first occurrence strictly after `now`, with
// exactly the steps of the firing (NextOccurrence and the finish-date rule), without walking through the periods
// one by one for the fixed part; a month period takes one step per period, so a year costs at most twelve.
// Also counts the occurrences that lie after `since` (the last moment the program was watching).
MoveOnResult MoveOnPast(const EventRecord& record, Occurrence now, Occurrence since);

// A copy of the record with its date and time set to the moment.
EventRecord movedTo(const EventRecord& record, Occurrence at);

// Linear wall-clock milliseconds of a moment, and back.
qint64 linearMs(Occurrence moment);
Occurrence fromLinearMs(qint64 ms);

// The next `count` occurrences of a record strictly after `now`, as the firing will produce them: a recurring
// record whose due moment has passed first moves on as MoveOnPast does, and the list ends where the finish date
// refuses a period. A one-off record has at most one (its own, when still to come).
QList<Occurrence> UpcomingOccurrences(const EventRecord& record, Occurrence now, int count);
