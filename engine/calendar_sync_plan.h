// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/calendar_sync_state.h"
#include "engine/event_record.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

class EvTable;

// The two-way sync of the events with a calendar collection, as plain decisions: given this machine's events,
// what was last agreed (SyncState) and what the server holds now, which uploads, deletions and local changes
// bring both sides together. The network and the table are elsewhere; this is what the tests drive directly.
namespace CalendarSyncPlan {

// What the server listed: every resource (`complete`), or only those changed since the last token.
struct Listing
{
    bool complete = true;
    QHash<QString, QString> etags; // href -> ETag of each listed resource
    QSet<QString> removed;         // hrefs the server reports gone (only without `complete`)
};

// A resource fetched from the server, already read into an event as it arrives on this machine.
struct RemoteEvent
{
    QString href;
    QString etag;
    EventRecord record;
};

struct Upload
{
    QString uid;
    QString href;
    QString etag; // If-Match; with `create`, If-None-Match: * instead
    bool create = false;
    EventRecord record;
    QByteArray hash;
};

struct Removal
{
    QString uid;
    QString href;
    QString etag;
};

// A change to this machine's table, made only if the event is still as it was when planned.
struct LocalChange
{
    QString uid;
    std::optional<EventRecord> record; // nothing: the event goes
    QByteArray expectedHash;           // the event's contentKey when planned; empty: it was not there
    std::optional<EventRecord> conflictCopy;
};

struct Plan
{
    QList<Upload> uploads;
    QList<Removal> removals;
    QList<LocalChange> changes;
    // New agreed entries by UID (nothing: the entry goes), for the decisions that need no request. Those of
    // uploads and removals are made when the request succeeds.
    QHash<QString, std::optional<SyncEntry>> entries;
    QStringList report;
};

// The listed resources that have to be fetched: new ones and those whose ETag is not the agreed one.
QStringList hrefsToFetch(const SyncState& state, const Listing& listing);

// The resource name a new event gets in the collection.
QString hrefFor(const QString& collectionPath, const QString& uid);

Plan plan(const QList<EventRecord>& local, const SyncState& state, const Listing& listing,
          const QList<RemoteEvent>& fetched, const QString& thisMachine, const QString& collectionPath);

// Applies the plan's local changes to the table in one step, each only where the event is unchanged since the
// plan, and records in `state` the entries of what was applied (`done` holds the entries of the requests that
// succeeded). Returns the number of local changes made.
int apply(EvTable& table, SyncState& state, const Plan& plan, const QHash<QString, std::optional<SyncEntry>>& done,
          const QString& thisMachine);

} // namespace CalendarSyncPlan
