#include "engine/local_moment.h"

#include <QDateTime>

namespace LocalMoment {
namespace {
constexpr int kMsPerDay = 86'400'000;
constexpr int kMsPerMinute = 60'000;
constexpr int kMsPerSecond = 1'000;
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
    if (!date.isValid() || exists(date, msecs))
        return msecs;
    // Skipped on this date: find the first whole minute after the gap, then the first second of the gap's end.
    int minute = msecs - msecs % kMsPerMinute + kMsPerMinute;
    while (minute < kMsPerDay && !exists(date, minute))
        minute += kMsPerMinute;
    if (minute >= kMsPerDay)
        return -1;
    while (minute - kMsPerSecond > msecs && exists(date, minute - kMsPerSecond))
        minute -= kMsPerSecond;
    return minute;
}

} // namespace LocalMoment
