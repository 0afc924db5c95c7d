// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/system_clock_setter.h"

#include <QList>

// Records the instants it is asked to set and answers as told; the real clock is never touched.
class FakeSystemClockSetter final : public SystemClockSetter
{
public:
    void setSystemClock(const QDateTime& instant, Done done) override
    {
        instants.append(instant);
        done(accept);
    }

    QList<QDateTime> instants;
    bool accept = true;
};
