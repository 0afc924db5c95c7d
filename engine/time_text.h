#pragma once

#include <QString>

// The user's long time format without its time-zone part (which means nothing for a time of day).
QString longTimeFormat();
// The user's short date format, always with a four-digit year (a two-digit one cannot be typed unambiguously).
QString shortDateFormat();
// A time of day in the user's long time format: hours, minutes and seconds, without a time zone.
QString longTimeText(int msecs);
