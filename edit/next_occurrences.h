// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

class EventRecord;
class QListWidget;
struct LocalTime;

// The "Next five" lists of the Schedule dialog and the wizard: the moments an event will really fire, computed by
// the same code that fires it, in the user's date and time format.
namespace NextOccurrences {

constexpr int kCount = 5;

// Five lines high, no more, so the dialog around it stays small.
void fitHeight(QListWidget& list);

// Lists the next occurrences of `record` strictly after `now`.
void fill(QListWidget& list, const EventRecord& record, const LocalTime& now);

} // namespace NextOccurrences
