// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The network plugin: the mail and time clients and the calendar sync, and Qt Network with them, come into the
// program with the first event that talks to a server or the first calendar sync.
#include "engine/event_record.h"
#include "net/network_action_factory.h"
#include "net/network_actions.h"
#include "net/caldav_sync.h"

#include <QObject>

class NetworkPlugin final : public QObject, public NetworkActionFactory, public CalendarSyncFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NudgelNetworkActionFactory_iid)
    Q_INTERFACES(NetworkActionFactory CalendarSyncFactory)
public:
    CalendarSyncJob* createCalendarSync(QObject* parent) override { return new CalDavSync(parent); }

    EventAction* createNetworkAction(int eventType, const NetworkActionContext& c, QObject* parent) override
    {
        switch (eventType) {
        case EvCheckMail:
            return new MailCheckAction(*c.settings, *c.host, *c.dialUpLinks, parent);
        case EvMailMessage:
            return new MailSendAction(*c.settings, *c.clock, *c.dialUpLinks, parent);
        case EvTimeSync:
            return new TimeSyncAction(*c.settings, *c.clockSetter, *c.dialUpLinks, parent);
        default:
            return nullptr;
        }
    }
};

#include "network_plugin.moc"
