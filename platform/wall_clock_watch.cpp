// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/wall_clock_watch.h"

#include <QDateTime>
#include <QTimer>

#include <cstdlib>

bool ClockJumpDetector::sample(qint64 wallMs, qint64 steadyMs)
{
    const bool first = !m_hasSample;
    // For example, a wall clock that moved 65000 ms against a steady clock that moved 60000 ms
    // gives a drift of 5000, which is beyond the default 2000 and counts as a jump. The drift of
    // the first sample is computed but ignored.
    const qint64 drift = (wallMs - m_wall) - (steadyMs - m_steady);
    m_hasSample = true;
    m_wall = wallMs;
    m_steady = steadyMs;
    return !first && std::llabs(drift) > m_tolerance;
}

WallClockWatch::WallClockWatch(QObject* parent) : QObject(parent)
{
    // When the system reports changes, no sampling timer is created.
    m_system = watchSystemClock([this] { emit clockChanged(); });
    if (m_system)
        return;
    // The system cannot tell: look now and then. The coarse timer keeps the wake-ups rare.
    m_steady.start();
    m_detector.sample(QDateTime::currentMSecsSinceEpoch(), m_steady.elapsed());
    m_sampler = new QTimer(this);
    m_sampler->setTimerType(Qt::VeryCoarseTimer);
    m_sampler->setInterval(kSampleIntervalMs);
    connect(m_sampler, &QTimer::timeout, this, &WallClockWatch::sample);
    m_sampler->start();
}

WallClockWatch::~WallClockWatch() = default;

void WallClockWatch::sample()
{
    if (m_detector.sample(QDateTime::currentMSecsSinceEpoch(), m_steady.elapsed()))
        emit clockChanged();
}
