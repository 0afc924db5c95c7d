// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/wake_timers.h"

// Wake timers that place nothing: they remember every set of moments they were asked to keep, and the test says
// when the system refuses them.
class FakeWakeTimers final : public WakeTimers
{
public:
    void keep(const QList<WakeMoment>& wanted) override { kept.append(wanted); }
    void refuse(const QString& why) { setRefusal(why); }

    QList<QList<WakeMoment>> kept;
};
