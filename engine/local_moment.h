// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDate>
#include <QtGlobal>

class QTimeZone;
struct Occurrence;

// Local times of day that the wall clock may skip (the hour lost when daylight saving time starts) or show twice
// (the hour repeated when it ends), and the real moments written local times stand for.
namespace LocalMoment {

// Whether the local clock shows this time of day (milliseconds since midnight) on that date.
bool exists(QDate date, int msecs);

// Whether the local clock's offset from UTC differs between the start and the end of that date (a change of
// daylight saving time happens on it).
bool offsetChangesOn(QDate date);

// The first reading of the local clock at or after `msecs` on `date`: `msecs` itself when the clock shows it,
// otherwise the first moment after the gap that skips it (03:00:00 for 02:30 on the spring-forward day in
// Central Europe). -1 when the day has no such moment.
int firstAtOrAfter(QDate date, int msecs);
// The same on the clock of a given time zone.
int firstAtOrAfter(QDate date, int msecs, const QTimeZone& zone);

// The written moment an event falls due at: itself, or for a time the clock skips that day, the end of the gap.
Occurrence dueReading(Occurrence written);

// The real moment (milliseconds since 1970 UTC) at which a written local moment falls due: the first time the
// local clock shows it, which for the hour shown twice when daylight saving time ends is the first pass, and for
// a time the clock skips is the end of the gap. Written moments that are in order fall due in that order.
qint64 realMs(Occurrence written);

// The latest written moment that has fallen due by the real moment `utcMs`: the local reading then, except in
// the second pass of a repeated hour, where every time of that hour fell due in its first pass already. A written
// moment fell due by `utcMs` exactly when it is at or before this mark.
Occurrence dueMark(qint64 utcMs);

// The local reading of a real moment.
Occurrence readingAt(qint64 utcMs);

} // namespace LocalMoment
