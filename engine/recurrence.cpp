#include "engine/recurrence.h"

#include "engine/event_record.h"

#include <QDate>

namespace {
// Division that rounds down, so negative counts (only a hand-edited file has them) still give a valid result.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
} // namespace

Occurrence NextOccurrence(const EventRecord& record)
{
    const QDate date = record.date(EvField::EvDate);
    const qint64 months =
        static_cast<qint64>(date.year()) * 12 + (date.month() - 1) + record.number(EvField::EvRecMonths);
    const int year = static_cast<int>(floorDiv(months, 12));
    const int month = static_cast<int>(months - static_cast<qint64>(year) * 12) + 1;
    const int day = std::min(date.day(), QDate(year, month, 1).daysInMonth());
    qint64 dayNumber = EventFields::dayNumber(QDate(year, month, day)) + record.number(EvField::EvRecDays);

    const qint64 hours = record.number(EvField::EvRecHours);
    const qint64 msecs = static_cast<qint64>(record.time(EvField::EvTime)) + (hours % 24) * 3'600'000 +
                         static_cast<qint64>(record.number(EvField::EvRecMinutes)) * 60'000;
    dayNumber += hours / 24 + floorDiv(msecs, EventFields::kMsPerDay);
    const qint64 rest = msecs - floorDiv(msecs, EventFields::kMsPerDay) * EventFields::kMsPerDay;
    return {dayNumber, static_cast<int>(rest)};
}
