// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/ical_calendar.h"

#include <QtPlugin>

// What the "icalendar" plugin offers: the calendar files themselves, through libical, which a program that only
// waits does not map. The program reaches it through the functions of engine/ical_calendar.h.
class CalendarFormat
{
public:
    virtual ~CalendarFormat() = default;
    virtual QByteArray exportCalendar(const QList<EventRecord>& records, const ICalendar::Context& context) const = 0;
    virtual ICalendar::ImportResult importCalendar(const QByteArray& data, const ICalendar::Context& context) const = 0;
    virtual QString recurrenceCaveat(const EventRecord& record) const = 0;
};

#define NudgelCalendarFormat_iid "org.nudgel.CalendarFormat/1"
Q_DECLARE_INTERFACE(CalendarFormat, NudgelCalendarFormat_iid)
