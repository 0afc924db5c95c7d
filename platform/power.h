// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

#include <functional>
#include <memory>

// The four ways of ending the session or the machine that an event can ask for.
enum class PowerRequest
{
    Shutdown,
    Logoff,
    PowerOff,
    Reboot
};

class Power
{
public:
    virtual ~Power() = default;
    // Sends the request and returns at once; the system carries it out (or refuses) on its own. False when this
    // system offers no way to ask for it.
    virtual bool request(PowerRequest what) = 0;
    // The same; `refused` is told the system's reason (from the event loop) when it refuses the request.
    using Refused = std::function<void(const QString& reason)>;
    virtual bool requestOrTell(PowerRequest what, Refused refused)
    {
        Q_UNUSED(refused)
        return request(what);
    }
};

// The power requests of the operating system the program runs on.
std::unique_ptr<Power> createPower();
