#pragma once

#include <QString>

// A time of day in the user's long time format: hours, minutes and seconds, without a time zone.
QString longTimeText(int msecs);
