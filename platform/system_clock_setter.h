// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

// Sets the computer's clock. The system may take its time to answer (it may check the user's rights first), so
// the outcome comes through a callback.
class SystemClockSetter
{
public:
    using Done = std::function<void(bool ok)>;

    virtual ~SystemClockSetter() = default;
    // Sets the system clock to `instant`. `done` is called exactly once, with whether the system took the time;
    // a fake may call it before this returns.
    virtual void setSystemClock(const QDateTime& instant, Done done) = 0;
    // Why the last setting was refused, in the system's words; empty where it cannot tell.
    virtual QString refusal() const { return {}; }
};

// The clock setter of the operating system the program runs on.
std::unique_ptr<SystemClockSetter> createSystemClockSetter();
