#pragma once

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

// The record's date and time moved one recurrence period on: months first (the day clamped to the length of
// the month reached), then days, then hours and minutes, whose whole days carry into the date.
Occurrence NextOccurrence(const EventRecord& record);
