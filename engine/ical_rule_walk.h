#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <libical/ical.h>

#include <optional>

// The occurrences of a repetition rule of a file, as other programs count them, found with bounded work: a rule
// libical could only search through for centuries is not walked, each event's walk takes a bounded number of
// steps, and all walks of one file share a budget.
namespace IcalRuleWalk {

// Steps one event's walk may take at most (a rule with a count of millions), and all walks of one file together.
inline constexpr int kMaxSteps = 5'000;
inline constexpr int kMaxStepsPerFile = 1'000'000;

struct Occurrences
{
    std::optional<QDateTime> due; // the first occurrence not before now, shifted by the alarm's offset
    QDateTime last;               // the latest one looked at (the last one when the rule ended)
    bool ended = false;           // the rule has no occurrence after `last`
};

// Whether libical finds each next occurrence of the rule in a few steps of its own.
bool walkable(const icalrecurrencetype& rule);

// Walks the event's rule to the first occurrence not before `now` and, for a rule that ends, on to its end; every
// moment local and shifted by `offset` seconds. `budget` is what the file's walks may still take; it is lowered
// by the steps taken. A rule that is not walkable gives no occurrence.
Occurrences walk(icalcomponent* ev, icaltimetype start, const QTimeZone& local, qint64 offset, const QDateTime& now,
                 int& budget);

} // namespace IcalRuleWalk
