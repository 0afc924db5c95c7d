// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ical_format.h"

#include "engine/ical_export.h"
#include "engine/ical_import.h"

// Writing is passed straight to IcalExport::calendarOf; the ICalendar wrapper calls this only
// after it has found the plugin.
QByteArray IcalFormat::exportCalendar(const QList<EventRecord>& records, const ICalendar::Context& context) const
{
    return IcalExport::calendarOf(records, context);
}

// Parsing, checking and every error text come from IcalImport::calendarFrom.
ICalendar::ImportResult IcalFormat::importCalendar(const QByteArray& data, const ICalendar::Context& context) const
{
    return IcalImport::calendarFrom(data, context);
}

// caveatOf uses an empty Context, so the check for a skipped clock time counts from the current
// moment.
QString IcalFormat::recurrenceCaveat(const EventRecord& record) const
{
    return IcalExport::caveatOf(record);
}
