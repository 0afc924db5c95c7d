// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// What this machine last agreed with the calendar server, event by event: where the event lives on the server,
// the server's version tag (ETag) of it, and a digest of its content as agreed. A change on either side is
// told by comparing with this; a change both sides made alike is no conflict.
struct SyncEntry
{
    QString href;    // the resource's path on the server
    QString etag;    // "" when the server did not say; the next sync then compares the content
    QByteArray hash; // contentKey() of the agreed version

    friend bool operator==(const SyncEntry&, const SyncEntry&) = default;
};

struct SyncState
{
    QString url;                       // the collection the entries belong to; another collection starts from nothing
    QString token;                     // the server's sync-collection token, "" when none
    QHash<QString, SyncEntry> entries; // by UID

    // The state kept in `path` for the collection `url`; an empty state when the file is missing, unreadable or
    // for another collection.
    static SyncState load(const QString& path, const QString& url);
    // Written atomically; false when it could not be.
    bool save(const QString& path) const;
};

namespace CalendarSyncContent {
// A digest of what the event means on every machine: its fields, with the machine it is performed on made
// explicit, and without the switch of an event that acts on a machine (that switch is each machine's own: an
// acting event from elsewhere arrives switched off and only the user turns it on here).
QByteArray contentKey(const EventRecord& record, const QString& thisMachine);
} // namespace CalendarSyncContent
