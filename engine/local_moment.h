#pragma once

#include <QDate>

class QTimeZone;

// Local times of day that the wall clock may skip: the hour lost when daylight saving time starts.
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

} // namespace LocalMoment
