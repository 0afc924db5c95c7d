// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/wake_timers.h"

#include <QObject>

#include <optional>

class EventEngine;

// Keeps the system's wake timers in step with the events: after every arming it takes the moments the engine wants
// to be awake at and hands them to the timers only when they differ from the last ones, so the system is asked
// when an event that wakes the computer is added, moved, switched or removed, never at every going-off of others.
// The first arming always hands them over, so timers an earlier run left behind are dealt with.
class WakePlan : public QObject
{
    Q_OBJECT
public:
    WakePlan(EventEngine& engine, WakeTimers& timers, QObject* parent = nullptr);

    // Takes the engine's wanted moments now.
    void update();

private:
    EventEngine& m_engine;
    WakeTimers& m_timers;
    std::optional<QList<WakeMoment>> m_last;
};
