// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/local_moment.h"

#include "engine/event_record.h"
#include "engine/recurrence.h"

#include <QDateTime>
#include <QTimeZone>

namespace LocalMoment {
namespace {
constexpr int kMsPerDay = 86'400'000;
constexpr int kMsPerMinute = 60'000;
constexpr int kMsPerSecond = 1'000;

// The first time of day at or after `msecs` that `shows` says the clock shows; -1 when none is left that day.
template <typename Shows> int firstShown(QDate date, int msecs, const Shows& shows)
{
    if (!date.isValid() || shows(msecs))
        return msecs;
    // Skipped on this date: find the first whole minute after the gap, then the first second of the gap's end.
    int minute = msecs - msecs % kMsPerMinute + kMsPerMinute;
    while (minute < kMsPerDay && !shows(minute))
        minute += kMsPerMinute;
    if (minute >= kMsPerDay)
        return -1;
    while (minute - kMsPerSecond > msecs && shows(minute - kMsPerSecond))
        minute -= kMsPerSecond;
    return minute;
}
} // namespace

bool exists(QDate date, int msecs)
{
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs)).isValid();
}

bool offsetChangesOn(QDate date)
{
    const QDateTime start = date.startOfDay();
    const QDateTime end = date.endOfDay();
    return start.isValid() && end.isValid() && start.offsetFromUtc() != end.offsetFromUtc();
}

int firstAtOrAfter(QDate date, int msecs)
{
    return firstShown(date, msecs, [date](int ms) { return exists(date, ms); });
}

int firstAtOrAfter(QDate date, int msecs, const QTimeZone& zone)
{
    return firstShown(date, msecs, [date, &zone](int ms) {
        return QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms), zone).isValid();
    });
}

Occurrence dueReading(Occurrence written)
{
    // Only a day on which daylight saving time changes can skip a time of day.
    const QDate date = EventFields::fromDayNumber(written.day);
    if (!offsetChangesOn(date))
        return written;
    const int msecs = firstAtOrAfter(date, written.msecs);
    return msecs < 0 ? Occurrence{written.day + 1, 0} : Occurrence{written.day, msecs};
}

Occurrence readingAt(qint64 utcMs)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs);
    return {EventFields::dayNumber(local.date()), local.time().msecsSinceStartOfDay()};
}

qint64 realMs(Occurrence written)
{
    const Occurrence due = dueReading(written);
    const QDate date = EventFields::fromDayNumber(due.day);
    const QDateTime local(date, QTime::fromMSecsSinceStartOfDay(due.msecs));
    if (!local.isValid()) // a date beyond what the time zone knows: read as UTC
        return linearMs(due) - linearMs({EventFields::dayNumber(QDate(1970, 1, 1)), 0});
    qint64 real = local.toMSecsSinceEpoch();
    // A reading shown twice: the first pass, an offset change earlier, whichever of the two the conversion chose.
    if (offsetChangesOn(date)) {
        const qint64 shift = qint64(date.startOfDay().offsetFromUtc() - date.endOfDay().offsetFromUtc()) * 1000;
        if (shift > 0 && readingAt(real - shift) == due)
            real -= shift;
    }
    return real;
}

Occurrence dueMark(qint64 utcMs)
{
    const Occurrence reading = readingAt(utcMs);
    if (!offsetChangesOn(EventFields::fromDayNumber(reading.day)) || realMs(reading) == utcMs)
        return reading;
    // The second pass of a repeated hour: the mark stays at the last reading before the clock was turned back,
    // found by halving between the first pass of this reading (the earlier offset) and now (the later one).
    qint64 before = realMs(reading);
    qint64 after = utcMs;
    const int earlierOffset = QDateTime::fromMSecsSinceEpoch(before).offsetFromUtc();
    while (after - before > 1) {
        const qint64 middle = before + (after - before) / 2;
        if (QDateTime::fromMSecsSinceEpoch(middle).offsetFromUtc() == earlierOffset)
            before = middle;
        else
            after = middle;
    }
    return readingAt(before);
}

} // namespace LocalMoment
