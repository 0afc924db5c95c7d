// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/snooze.h"

#include "engine/recurrence.h"
#include "platform/clock.h"

using namespace Qt::StringLiterals;

// Snoozing an already snoozed line adds no second mark.
EventRecord snoozedEvent(const QString& name, const QString& customSound, const LocalTime& now, int minutes)
{
    static const QString mark = u" (snoozed)"_s;
    EventRecord r;
    r.setText(EvField::EvName, name.endsWith(mark) ? name : name + mark);
    r.setNumber(EvField::EvType, EvNotification);
    r.setText(EvField::EvCS, customSound);
    r.setFlag(EvField::EvDelete, true);
    r.setFlag(EvField::EvRec, false);
    r.setFlag(EvField::EvInactive, false);
    r.setFlag(EvField::EVRecUseFinDate, false);
    // The milliseconds are dropped, so the due moment lands on a whole second: 10:15:07.842
    // snoozed for 5 minutes gives 10:20:07.000.
    const qint64 start = linearMs({EventFields::dayNumber(now.date), now.msecs / 1000 * 1000});
    // Going through linear milliseconds carries past midnight into the date: 23:58:00 plus 5
    // minutes gives 00:03:00 on the next day.
    const Occurrence due = fromLinearMs(start + static_cast<qint64>(minutes) * 60'000);
    r.setDay(EvField::EvDate, due.day);
    r.setTime(EvField::EvTime, due.msecs);
    return r;
}
