// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

class QCalendarWidget;

// Names for the parts of a month calendar that Qt leaves unnamed (the month grid, the buttons that turn the month,
// the year field), so that a screen reader says what each is: the desktop calendar and the drop-down calendars of
// the date fields.
namespace CalendarParts {
void name(QCalendarWidget* calendar);
} // namespace CalendarParts
