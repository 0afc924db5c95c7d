// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/next_occurrences.h"

#include "engine/event_record.h"
#include "engine/recurrence.h"
#include "engine/time_text.h"
#include "platform/clock.h"

#include <QListWidget>

namespace NextOccurrences {

// Sizes a list for kCount rows, its frame and ten more pixels, and fills it with the upcoming
// occurrences of an event after `now`, turning each occurrence's day number back into a date for
// occurrenceText.
void fitHeight(QListWidget& list)
{
    list.setFixedHeight(list.fontMetrics().height() * kCount + 2 * list.frameWidth() + 10);
}

void fill(QListWidget& list, const EventRecord& record, const LocalTime& now)
{
    list.clear();
    const QList<Occurrence> next = UpcomingOccurrences(record, {EventFields::dayNumber(now.date), now.msecs}, kCount);
    for (const Occurrence& o : next)
        list.addItem(occurrenceText(EventFields::fromDayNumber(o.day), o.msecs));
}

} // namespace NextOccurrences
