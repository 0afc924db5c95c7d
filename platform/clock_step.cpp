// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/clock_step.h"

#include <cstdlib>

namespace ClockStep {

// Example: local 10:00 on day D, server says D+3 at 23:30. That is far beyond 12 hours, so 23:30
// is tried on D-1, D and D+1. D-1 23:30 is 10.5 hours away, nearer than D 23:30 at 13.5 hours, and
// is chosen.
Target bounded(const QDateTime& reported, const QDateTime& localNow)
{
    // When either time is invalid, the local clock stays as it is, marked bounded.
    if (!reported.isValid() || !localNow.isValid())
        return {localNow, true};
    if (std::llabs(localNow.msecsTo(reported)) <= kMaxStepMs)
        return {reported, false};
    const QTime timeOfDay = reported.toLocalTime().time();
    const QDate today = localNow.toLocalTime().date();
    QDateTime nearest;
    for (int days = -1; days <= 1; ++days) {
        const QDateTime candidate(today.addDays(days), timeOfDay, Qt::LocalTime);
        // On a tie the earlier candidate stays, since only a strictly nearer one replaces it.
        if (!nearest.isValid() || std::llabs(localNow.msecsTo(candidate)) < std::llabs(localNow.msecsTo(nearest)))
            nearest = candidate;
    }
    return {nearest.toUTC(), true};
}

} // namespace ClockStep
