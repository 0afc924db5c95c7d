// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/calendar_format.h"

#include <QObject>

// The "icalendar" plugin: events in iCalendar form, read and written through libical.
class IcalFormat final : public QObject, public CalendarFormat
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NudgelCalendarFormat_iid)
    Q_INTERFACES(CalendarFormat)
public:
    QByteArray exportCalendar(const QList<EventRecord>& records, const ICalendar::Context& context) const override;
    ICalendar::ImportResult importCalendar(const QByteArray& data, const ICalendar::Context& context) const override;
    QString recurrenceCaveat(const EventRecord& record) const override;
};
