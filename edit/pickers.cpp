// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/pickers.h"

#include "desk/calendar_parts.h"

#include <QCalendarWidget>

bool DatePicker::focusNextPrevChild(bool next)
{
    return QAbstractSpinBox::focusNextPrevChild(next);
}

void DatePicker::showEvent(QShowEvent* event)
{
    if (calendarPopup())
        CalendarParts::name(calendarWidget());
    QDateEdit::showEvent(event);
}

bool TimePicker::focusNextPrevChild(bool next)
{
    return QAbstractSpinBox::focusNextPrevChild(next);
}
