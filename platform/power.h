#pragma once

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
};

// The power requests of the operating system the program runs on.
std::unique_ptr<Power> createPower();
