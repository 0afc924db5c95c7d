// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

class EventRecord;

// Where an event is performed, and how far an event that came from elsewhere (a file, a calendar server) is
// trusted. A notification, an address or a startup message is shown on every machine that holds the event; an
// event that acts on the machine (launch, shutdown, mail, clock) acts only on the machine that made it.
namespace EventOrigin {

// EvHost of an event that is performed on every machine.
inline constexpr QStringView kEveryMachine = u"*";

// The types that act on the machine rather than only show something.
bool isActingType(int type);

// The machine an event is for: its EvHost, or, while that is empty, this machine for an acting type and every
// machine for the others.
QString effectiveHost(const EventRecord& record, const QString& thisMachine);

// True when the event's action is performed on this machine.
bool performsHere(const EventRecord& record, const QString& thisMachine);

// An event arriving from outside the program: one that could act on this machine arrives switched off, so that
// only the user's own switching on here lets it act. Returns true when it was switched off.
bool arriveHere(EventRecord& record, const QString& thisMachine);

// A new machine identity (a UUID) for a first start.
QString newMachineId();

} // namespace EventOrigin
