// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The calendar files are read and written by the "icalendar" plugin, loaded with the first file or sync.
#include "engine/ical_calendar.h"

#include "engine/calendar_format.h"
#include "platform/plugin_loader.h"

using namespace Qt::StringLiterals;

namespace ICalendar {
namespace {
const CalendarFormat* format()
{
    return Plugins::find<CalendarFormat>(u"icalendar"_s);
}
} // namespace

bool load()
{
    return format() != nullptr;
}

QString unavailableText()
{
    return u"iCalendar files cannot be read or written: the plugin \u201cicalendar\u201d is missing"_s;
}

QByteArray exportCalendar(const QList<EventRecord>& records, const Context& context)
{
    const CalendarFormat* f = format();
    return f ? f->exportCalendar(records, context) : QByteArray();
}

ImportResult importCalendar(const QByteArray& data, const Context& context)
{
    const CalendarFormat* f = format();
    if (!f)
        return {{}, {}, unavailableText()};
    return f->importCalendar(data, context);
}

QString recurrenceCaveat(const EventRecord& record)
{
    const CalendarFormat* f = format();
    return f ? f->recurrenceCaveat(record) : QString();
}
} // namespace ICalendar
