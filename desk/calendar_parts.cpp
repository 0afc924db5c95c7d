// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/calendar_parts.h"

#include <QCalendarWidget>
#include <QCoreApplication>

namespace {
void nameChild(QCalendarWidget* calendar, const char* objectName, const QString& name)
{
    // The parts are found by the names Qt gives them; a part a later Qt lacks is left as it is.
    if (auto* part = calendar->findChild<QWidget*>(QString::fromLatin1(objectName)))
        part->setAccessibleName(name);
}
} // namespace

namespace CalendarParts {
void name(QCalendarWidget* calendar)
{
    if (calendar->accessibleName().isEmpty())
        calendar->setAccessibleName(QCoreApplication::translate("CalendarParts", "Calendar"));
    nameChild(calendar, "qt_calendar_calendarview", QCoreApplication::translate("CalendarParts", "Days of the month"));
    nameChild(calendar, "qt_calendar_prevmonth", QCoreApplication::translate("CalendarParts", "Previous month"));
    nameChild(calendar, "qt_calendar_nextmonth", QCoreApplication::translate("CalendarParts", "Next month"));
    nameChild(calendar, "qt_calendar_yearedit", QCoreApplication::translate("CalendarParts", "Year"));
}
} // namespace CalendarParts
