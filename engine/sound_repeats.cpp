// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/sound_repeats.h"

#include "engine/event_record.h"
#include "platform/clock.h"

#include <QTimer>

#include <algorithm>
#include <limits>

SoundRepeats::SoundRepeats(const Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    // Precise: a coarse timer may go off a little early, and a repeat found not yet due would need a second wake-up.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SoundRepeats::ringDue);
}

SoundRepeats::~SoundRepeats() = default;

void SoundRepeats::add(const QString& customSound, int volume, int minutes)
{
    if (minutes <= 0)
        return;
    const qint64 everyMs = qint64(std::min(minutes, EventFields::kMostRepeatMinutes)) * 60'000;
    m_waiting.append({customSound, volume, everyMs, m_clock.steadyMs() + everyMs, kMostRepeats});
    plan();
}

void SoundRepeats::acknowledge()
{
    m_waiting.clear();
    plan();
}

int SoundRepeats::remaining() const
{
    int count = 0;
    for (const Waiting& w : m_waiting)
        count += w.left;
    return count;
}

qint64 SoundRepeats::msUntilNext() const
{
    if (m_waiting.isEmpty())
        return -1;
    qint64 soonest = std::numeric_limits<qint64>::max();
    for (const Waiting& w : m_waiting)
        soonest = std::min(soonest, w.dueMs);
    return std::max<qint64>(0, soonest - m_clock.steadyMs());
}

bool SoundRepeats::isTimerActive() const
{
    return m_timer->isActive();
}

void SoundRepeats::ringDue()
{
    const qint64 now = m_clock.steadyMs();
    // Copied first: a slot of ring() may acknowledge (and empty the list) while this walks it.
    QList<Waiting> due;
    for (Waiting& w : m_waiting) {
        if (w.dueMs > now)
            continue;
        due.append(w);
        --w.left;
        w.dueMs = now + w.everyMs;
    }
    m_waiting.removeIf([](const Waiting& w) { return w.left <= 0; });
    plan();
    for (const Waiting& w : std::as_const(due))
        emit ring(w.customSound, w.volume);
}

void SoundRepeats::plan()
{
    const qint64 wait = msUntilNext();
    if (wait < 0) {
        m_timer->stop();
        return;
    }
    m_timer->start(static_cast<int>(std::min<qint64>(wait, std::numeric_limits<int>::max())));
}
