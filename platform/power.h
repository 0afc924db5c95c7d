#pragma once

#include <QDBusConnection>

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
    // Sends the request and returns at once; the system carries it out (or refuses) on its own.
    virtual void request(PowerRequest what) = 0;
};

// systemd-logind over D-Bus. logind asks polkit whether the user may do it (interactively, where the desktop
// offers that); shutting down halts the system, logging off ends the caller's own session.
class LogindPower final : public Power
{
public:
    explicit LogindPower(QDBusConnection bus = QDBusConnection::systemBus());
    void request(PowerRequest what) override;

private:
    QDBusConnection m_bus;
};
