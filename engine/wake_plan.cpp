// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/wake_plan.h"

#include "engine/event_engine.h"

#include <algorithm>

WakePlan::WakePlan(EventEngine& engine, WakeTimers& timers, QObject* parent)
    : QObject(parent), m_engine(engine), m_timers(timers)
{
    connect(&m_engine, &EventEngine::armed, this, &WakePlan::update);
}

void WakePlan::update()
{
    QList<WakeMoment> wanted = m_engine.wakeMoments();
    // The table's order (a sort of the list) is no change.
    std::sort(wanted.begin(), wanted.end(), [](const WakeMoment& a, const WakeMoment& b) {
        return std::tie(a.key, a.utcMs) < std::tie(b.key, b.utcMs);
    });
    if (m_last == wanted)
        return;
    m_last = wanted;
    m_timers.keep(wanted);
}
