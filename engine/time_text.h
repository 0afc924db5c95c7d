// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

// The user's long time format without its time-zone part (which means nothing for a time of day).
QString longTimeFormat();
// The user's short date format, always with a four-digit year (a two-digit one cannot be typed unambiguously).
QString shortDateFormat();
// The two steps of the formats above, on any format: a two-letter year ("yy", not part of a longer run of "y")
// made four letters, and the seconds dropped with the one separator (':' or '.') before them.
QString withFourDigitYear(const QString& dateFormat);
QString withoutSeconds(const QString& timeFormat);
// A time of day in the user's long time format: hours, minutes and seconds, without a time zone.
QString longTimeText(int msecs);

class QDate;
// When an event is next performed, as the tray tells it: "today 16:00", "tomorrow 09:00", the weekday name
// within a week ("Friday 09:00"), the user's short date beyond. The time is the moment the alarm really goes
// off (a time skipped by a change to daylight saving time goes off right after the gap).
QString whenText(QDate date, int msecs, QDate today);
// The second line of the tray's tooltip: "Next: Tea, today 16:00", or "Next: nothing planned" for an empty name
// and an invalid date.
QString nextEventText(const QString& name, QDate date, int msecs, QDate today);
// A moment in the user's short date and long time format; a time skipped by a change to daylight saving time is
// shown as the moment the alarm really goes off.
QString occurrenceText(QDate date, int msecs);
