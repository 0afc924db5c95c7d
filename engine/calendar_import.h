// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_merge.h"
#include "engine/event_table.h"
#include "engine/ical_calendar.h"

#include <QString>

#include <functional>
#include <optional>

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

// More than this is refused, counted while reading.
inline constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
// How long a pipe or a device may take to give or take the whole calendar.
inline constexpr int kStreamTimeoutMs = 60'000;

// Reads a calendar from a file, a pipe or a device (`/dev/stdin`) and parses it: the events, or an error that
// names the file. Safe on any thread; `cancelled` ends the wait for a pipe early.
ICalendar::ImportResult readCalendar(const QString& path, const ICalendar::Context& context,
                                     const std::function<bool()>& cancelled = {});
// The table as it will be after the merge, made ready off the table's thread (by CalendarImportJob).
struct PreparedMerge
{
    EvTable::Prepared table;
    MergeCount count;
};
PreparedMerge prepareMerge(EvTable::Snapshot snapshot, const QList<EventRecord>& incoming);

// Puts the events read into the table: the counts and the report. A merge made ready beforehand is taken in
// whole when the table has not changed since; otherwise the events are merged here.
Outcome merge(const ICalendar::ImportResult& result, EvTable& table, std::optional<PreparedMerge> prepared = {});

Outcome importFile(const QString& path, EvTable& table, const ICalendar::Context& context);

// Writes the records as one calendar file, replacing the file whole or not at all; a pipe or a device
// (`/dev/stdout`) is written through, never replaced. Empty when written, else why not. Safe on any thread;
// `cancelled` ends the wait for a pipe early.
QString exportFile(const QString& path, const QList<EventRecord>& records, const ICalendar::Context& context,
                   const std::function<bool()>& cancelled = {});

} // namespace CalendarImport
