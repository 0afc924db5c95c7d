// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QtPlugin>

class Clock;
class DialUpLinks;
class EngineHost;
class EventAction;
class QObject;
class SystemClockSetter;
struct Settings;

// What the network actions work with, all owned by the program and living longer than the actions.
struct NetworkActionContext
{
    const Settings* settings = nullptr;
    EngineHost* host = nullptr;
    DialUpLinks* dialUpLinks = nullptr;
    SystemClockSetter* clockSetter = nullptr;
    const Clock* clock = nullptr; // the date a sent message carries
};

// What the network plugin offers: the action for an event type that talks to a server ("Check mailbox",
// "Mail message", "Time synchronization"); null for any other type.
class NetworkActionFactory
{
public:
    virtual ~NetworkActionFactory() = default;
    virtual EventAction* createNetworkAction(int eventType, const NetworkActionContext& context, QObject* parent) = 0;
};

#define NudgelNetworkActionFactory_iid "org.nudgel.NetworkActionFactory/1"
Q_DECLARE_INTERFACE(NetworkActionFactory, NudgelNetworkActionFactory_iid)
