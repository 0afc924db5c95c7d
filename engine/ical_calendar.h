// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Events in iCalendar form (RFC 5545), read and written through libical. Each event is one VEVENT: its name,
// start in the local time zone, an alarm at the start, a repetition rule where the standard can say exactly what
// the program does, and every field in an X-NUDGEL-* property, so that a file written here reads back into the
// very same events. Events written by other programs are taken as notifications at their alarm's moment.
namespace ICalendar {

struct Context
{
    QString machine; // this machine's identity: the host of its acting events
    QDateTime now;   // events of other programs are placed at their next occurrence from here
    QString zone;    // the local time zone's IANA name (the system's when empty)
};

// Loads the plugin that reads and writes calendar files, if it is not loaded yet: done on the program's own thread
// before another thread reads a calendar. False when it cannot be loaded.
bool load();

// Why there is no calendar file: the plugin that reads and writes them cannot be loaded (a damaged installation).
// Then exportCalendar gives an empty text, importCalendar refuses with this error.
QString unavailableText();

// A whole calendar: a VTIMEZONE and one VEVENT per record.
QByteArray exportCalendar(const QList<EventRecord>& records, const Context& context);

struct ImportResult
{
    QList<EventRecord> records; // each with its EvUID
    QStringList report;         // one line for each event that was simplified or switched off, by name
    QString error;              // non-empty when the file was refused; then `records` is empty
    bool ok() const { return error.isEmpty(); }
};

// Reads a calendar (or a single VEVENT's calendar resource). An invalid file gives an error that names its line
// and no events. Events that could act on this machine come switched off (EventOrigin::arriveHere).
ImportResult importCalendar(const QByteArray& data, const Context& context);

// How the recurrence of an event reads in other programs: empty when they show exactly its occurrences, else a
// short account of what they show instead.
QString recurrenceCaveat(const EventRecord& record);

} // namespace ICalendar
