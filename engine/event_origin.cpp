// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_origin.h"

#include "engine/event_record.h"

#include <QUuid>

namespace EventOrigin {

// Only these five types count as acting. Notification, startup message, open URL and any unknown
// number do not.
bool isActingType(int type)
{
    switch (type) {
    case EvLaunch:
    case EvShutdown:
    case EvCheckMail:
    case EvTimeSync:
    case EvMailMessage:
        return true;
    default:
        return false;
    }
}

QString effectiveHost(const EventRecord& record, const QString& thisMachine)
{
    const QString host = record.text(EvField::EvHost);
    if (!host.isEmpty())
        return host;
    // The host is empty here. An acting type then defaults to this machine; any other type
    // defaults to "*".
    return isActingType(record.number(EvField::EvType)) ? thisMachine : kEveryMachine.toString();
}

bool performsHere(const EventRecord& record, const QString& thisMachine)
{
    const QString host = effectiveHost(record, thisMachine);
    // The host matches if it is exactly "*" or exactly this machine's id. A host naming another
    // machine matches neither.
    return host == kEveryMachine || host == thisMachine;
}

bool arriveHere(EventRecord& record, const QString& thisMachine)
{
    // Nothing changes for a type that only shows something, for an event meant for another
    // machine, or for one that is already inactive. A true result therefore always means this call
    // switched the event off.
    if (!isActingType(record.number(EvField::EvType)) || !performsHere(record, thisMachine) ||
        record.flag(EvField::EvInactive))
        return false;
    record.setFlag(EvField::EvInactive, true);
    return true;
}

QString newMachineId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace EventOrigin
