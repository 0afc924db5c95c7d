// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The events as a script sees them: one line or one JSON object per event, and the next event to be performed.
// The same text comes from the running program and from the event file read on its own, so both give the same
// answer for the same table.
namespace EventListing {

// The event type's name as the dialogs show it ("Notification", "Launch/Open", ...).
QString typeName(int type);
// The recurrence in words: "once", or "every 1 month, 2 days, 3 hours, 30 minutes", with ", until YYYY-MM-DD"
// when it has a finish date.
QString recurrenceText(const EventRecord& record);
// "inactive", "performed on <host>" (an event that acts on another machine only: nothing happens here), "startup"
// (shown at program start), "past" (due before now) or "active". `thisMachine` is this machine's identity.
QString stateText(const EventRecord& record, const LocalTime& now, const QString& thisMachine);
// The due date and time in ISO form, "YYYY-MM-DDTHH:MM:SS".
QString dueText(const EventRecord& record);

// Every event, one line each: name, due, type, recurrence and state, separated by tabs.
QString listText(const QList<EventRecord>& records, const LocalTime& now, const QString& thisMachine);
// Every event as one JSON array of objects with the keys name, due, type, recurrence and state.
QString listJson(const QList<EventRecord>& records, const LocalTime& now, const QString& thisMachine);
// The same text (listJson with `json`, else listText) in UTF-8, handed to `take` a piece of `rowsPerPiece` events at
// a time as it is made, so that a large table is never held as one text; `take` returns false to stop (then this
// does too).
bool writeList(const QList<EventRecord>& records, const LocalTime& now, const QString& thisMachine, bool json,
               const std::function<bool(const QByteArray&)>& take, int rowsPerPiece = 1000);

// The events performed next here: the earliest active, non-startup event strictly after now that is performed on
// this machine, and every other such event performed at that same real moment (a time the clock skips falls due
// at the end of the gap), in table order. Each copy carries the date and time at which it is performed. Empty when
// the engine is disabled or none is due.
QList<EventRecord> nextDue(const QList<EventRecord>& records, const LocalTime& now, bool engineDisabled,
                           const QString& thisMachine);
// One line per event of nextDue: due, a tab and the name.
QString nextText(const QList<EventRecord>& due);

} // namespace EventListing
