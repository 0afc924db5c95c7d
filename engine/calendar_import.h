#pragma once

#include "engine/ical_calendar.h"

#include <QString>

class EvTable;

// An iCalendar file put into the table by UID, the same way from every place that imports one (the command line,
// the running copy on its bus, the Properties dialog). Nothing changes unless the whole file reads. Writing one
// (the command line, the Properties dialog) is here too.
namespace CalendarImport {

struct Outcome
{
    bool ok = false;
    // On success the counts, then the report of what was simplified; otherwise the reason, naming the line.
    QString text;
};

// A file larger than this is refused unread.
inline constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

Outcome importFile(const QString& path, EvTable& table, const ICalendar::Context& context);

// Writes the records as one calendar file, replacing the file whole or not at all. Empty when written, else why not.
QString exportFile(const QString& path, const QList<EventRecord>& records, const ICalendar::Context& context);

} // namespace CalendarImport
