// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>

class QTimer;

// Compares how far the wall clock and a steady clock have moved between two samples. A difference beyond the
// tolerance means the wall clock was set, or the machine slept (a steady clock stands still during sleep).
class ClockJumpDetector
{
public:
    explicit ClockJumpDetector(qint64 toleranceMs = 2'000) : m_tolerance(toleranceMs) {}

    // Takes one sample; true when the wall clock jumped since the previous sample. The first sample only sets
    // the reference.
    bool sample(qint64 wallMs, qint64 steadyMs);

private:
    qint64 m_tolerance;
    bool m_hasSample = false;
    qint64 m_wall = 0;
    qint64 m_steady = 0;
};

// Tells when the wall clock stops running on smoothly: it was set (by hand, by a time server, by this program),
// or the machine resumed from sleep. Where the operating system reports such changes (Linux), they arrive at
// once and nothing else runs; elsewhere the watch compares the wall clock with a steady clock once every
// kSampleIntervalMs and reports jumps larger than two seconds.
class WallClockWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSampleIntervalMs = 60'000;

    explicit WallClockWatch(QObject* parent = nullptr);
    ~WallClockWatch() override;

    // True when the operating system reports each change at once; false when the watch samples.
    bool isImmediate() const { return m_system != nullptr; }

signals:
    void clockChanged();

private:
    // One implementation per operating system: starts watching and calls `changed` on every change of the clock.
    // Returns null where the system cannot tell.
    static std::unique_ptr<QObject> watchSystemClock(std::function<void()> changed);

    void sample();

    std::unique_ptr<QObject> m_system;
    QTimer* m_sampler = nullptr;
    QElapsedTimer m_steady;
    ClockJumpDetector m_detector;
};
