// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/save_failure_notice.h"

#include "platform/clock.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;
constexpr qint64 kQuietMs = 60 * 60 * 1000;

qint64 msOf(const LocalTime& t)
{
    return t.date.toJulianDay() * kDayMs + t.msecs;
}
} // namespace

SaveFailureNotice::SaveFailureNotice(const Clock& clock, Post post, QString what)
    : m_clock(clock), m_post(std::move(post)), m_what(std::move(what))
{
}

void SaveFailureNotice::report(const QString& reason)
{
    const QString line = m_what + reason;
    const qint64 now = msOf(m_clock.now());
    // A clock set back counts as time gone by: the line must not stay silent for longer than an hour.
    if (m_posted && std::llabs(now - m_lastPostMs) < kQuietMs)
        return;
    if (m_post && m_post(line)) {
        m_posted = true;
        m_lastPostMs = now;
    }
}
