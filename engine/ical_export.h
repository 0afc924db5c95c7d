// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/ical_calendar.h"

// Writing events as an iCalendar file (the "icalendar" plugin's half that writes).
namespace IcalExport {

// A whole calendar: the local zone's VTIMEZONE and one VEVENT per record.
QByteArray calendarOf(const QList<EventRecord>& records, const ICalendar::Context& context);

// How the recurrence of an event reads in other programs: empty when they show exactly its occurrences.
QString caveatOf(const EventRecord& record);

} // namespace IcalExport
