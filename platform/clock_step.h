// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDateTime>

// How far a time server may move the clock. A server's answer within 12 hours of the local clock is taken as it
// is. A farther one (a broken or hostile server, a count that wrapped) gives only its time of day, placed on the
// local date nearest to the local clock, so one synchronization never moves the clock by more than 12 hours and
// never changes the date by more than the midnight between them.
namespace ClockStep {

constexpr qint64 kMaxStepMs = 12 * 60 * 60 * 1000;

struct Target
{
    QDateTime instant;
    bool bounded = false; // only the time of day was taken
};

Target bounded(const QDateTime& reported, const QDateTime& localNow);

} // namespace ClockStep
