// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <libical/ical.h>

#include <optional>

// The occurrences of a repetition rule of a file, as other programs count them, found with bounded work: a rule
// libical could only search through for centuries is not walked, each event's walk takes a bounded number of
// steps, and all walks of one file share a budget.
namespace IcalRuleWalk {

// Steps one event's walk may take at most (a rule with a count of millions), and all walks of one file together
// (a step of a rule that picks days counts ten).
inline constexpr int kMaxSteps = 1'000;
inline constexpr int kMaxStepsPerFile = 1'000'000;

struct Occurrences
{
    std::optional<QDateTime> due; // the first occurrence not before now, shifted by the alarm's offset
    QDateTime last;               // the latest one looked at (the last one when the rule ended)
    bool ended = false;           // the rule has no occurrence after `last`
    bool walked = false;          // false: the rule was not followed at all (see walkable)
};

// Whether libical finds each next occurrence of the rule in a few steps of its own.
bool walkable(const icalrecurrencetype& rule);

// Walks the event's rule to the first occurrence not before `now` and, with `toEnd`, for a rule that ends, on to
// its end; every moment local and shifted by `offset` seconds. `budget` is what the file's walks may still take;
// it is lowered by the steps taken. A rule with a count whose occurrences repeat in cycles (every rule of seconds,
// minutes, hours, days or weeks, and of months on days every month has) counts its whole cycles instead of walking
// them. A rule that is not walkable, or that counts from centuries ago without such a cycle, is not walked.
Occurrences walk(icalcomponent* ev, icaltimetype start, const QTimeZone& local, qint64 offset, const QDateTime& now,
                 bool toEnd, int& budget);

} // namespace IcalRuleWalk
