// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/ical_calendar.h"

// Reading an iCalendar file into events (the "icalendar" plugin's half that reads).
namespace IcalImport {

// The events of a calendar; an invalid file gives an error that names its line, and no events.
ICalendar::ImportResult calendarFrom(const QByteArray& data, const ICalendar::Context& context);

} // namespace IcalImport
