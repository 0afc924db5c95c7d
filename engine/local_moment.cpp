#include "engine/local_moment.h"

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

} // namespace LocalMoment
