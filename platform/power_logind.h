// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/power.h"

#include <QDBusConnection>

// systemd-logind over D-Bus. logind asks polkit whether the user may do it (interactively, where the desktop
// offers that); shutting down halts the system, logging off ends the caller's own session.
class LogindPower final : public Power
{
public:
    explicit LogindPower(QDBusConnection bus = QDBusConnection::systemBus());
    bool request(PowerRequest what) override;
    bool requestOrTell(PowerRequest what, Refused refused) override;

private:
    QDBusConnection m_bus;
};
