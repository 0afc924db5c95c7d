// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/calendar_sync_plan.h"

#include "engine/event_table.h"

#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;
using CalendarSyncContent::contentKey;

namespace CalendarSyncPlan {
namespace {

// Makes a copy that can sit beside the server's version. It gets a fresh UID, so the two never
// share one, and is switched off. As an unknown UID held only here, the next plan() sends it up as
// a new resource.
EventRecord conflictCopyOf(const EventRecord& local)
{
    EventRecord copy = local;
    copy.setText(EvField::EvName, local.text(EvField::EvName) + u" (conflict)"_s);
    copy.setFlag(EvField::EvInactive, true);
    copy.setText(EvField::EvUID, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return copy;
}

QString nameOf(const EventRecord& r)
{
    return u"\u201c"_s + r.text(EvField::EvName) + u"\u201d"_s;
}

} // namespace

// An href is fetched when no agreed entry has it, when its agreed ETag is empty (the server gave
// none, so only the content can tell), or when its ETag differs. Example: agreed {a: "1"}, listed
// {a: "2", b: "7"} gives [a, b]. Sorting keeps the order of requests fixed.
QStringList hrefsToFetch(const SyncState& state, const Listing& listing)
{
    QHash<QString, QString> agreed; // href -> etag
    for (const SyncEntry& e : state.entries)
        agreed.insert(e.href, e.etag);
    QStringList hrefs;
    for (auto it = listing.etags.cbegin(); it != listing.etags.cend(); ++it) {
        const auto known = agreed.constFind(it.key());
        if (known == agreed.cend() || known->isEmpty() || *known != it.value())
            hrefs.append(it.key());
    }
    hrefs.sort();
    return hrefs;
}

// The UID is percent-encoded so that characters such as '/' or a space cannot change the path.
// Example: ("/cal", "a b") gives "/cal/a%20b.ics".
QString hrefFor(const QString& collectionPath, const QString& uid)
{
    QString path = collectionPath;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + QString::fromLatin1(QUrl::toPercentEncoding(uid)) + u".ics"_s;
}

// Local events without a UID are never synced. Every UID seen locally, in the agreed state or
// among the fetched resources is decided once. The sorted order keeps the plan and its report the
// same from run to run.
Plan plan(const QList<EventRecord>& local, const SyncState& state, const Listing& listing,
          const QList<RemoteEvent>& fetched, const QString& thisMachine, const QString& collectionPath)
{
    Plan p;
    QHash<QString, const EventRecord*> localByUid;
    for (const EventRecord& r : local) {
        const QString uid = r.text(EvField::EvUID);
        if (!uid.isEmpty())
            localByUid.insert(uid, &r);
    }
    QHash<QString, const RemoteEvent*> remoteByUid;
    for (const RemoteEvent& r : fetched)
        remoteByUid.insert(r.record.text(EvField::EvUID), &r);

    QSet<QString> uids;
    for (auto it = localByUid.cbegin(); it != localByUid.cend(); ++it)
        uids.insert(it.key());
    for (auto it = state.entries.cbegin(); it != state.entries.cend(); ++it)
        uids.insert(it.key());
    for (auto it = remoteByUid.cbegin(); it != remoteByUid.cend(); ++it)
        uids.insert(it.key());
    QStringList ordered(uids.cbegin(), uids.cend());
    ordered.sort();

    for (const QString& uid : std::as_const(ordered)) {
        const EventRecord* l = localByUid.value(uid);
        const RemoteEvent* r = remoteByUid.value(uid);
        const auto e = state.entries.constFind(uid);
        const bool known = e != state.entries.cend();
        // An empty key marks an absent side. The key is taken with this machine's id, so an
        // implicit host and this machine named outright compare equal.
        const QByteArray lh = l ? contentKey(*l, thisMachine) : QByteArray();
        const QByteArray rh = r ? contentKey(r->record, thisMachine) : QByteArray();
        // The change carries lh, the local key as planned. apply() makes it only if the event
        // still has that key, or, when lh is empty, only if there is still no such event.
        const auto take = [&](const char* why) {
            // The server's version replaces (or restores) the local one.
            p.changes.append({uid, r->record, lh, std::nullopt});
            p.entries.insert(uid, SyncEntry{r->href, r->etag, rh});
            if (why)
                p.report.append(nameOf(r->record) + u": "_s + QString::fromUtf8(why));
        };
        const auto conflict = [&] {
            LocalChange c{uid, r->record, lh, conflictCopyOf(*l)};
            p.changes.append(c);
            p.entries.insert(uid, SyncEntry{r->href, r->etag, rh});
            p.report.append(nameOf(*l) + u": changed here and on the server; the server's version is kept, "
                                         "this machine's as an inactive copy"_s);
        };

        // For a UID never agreed: equal content on both sides only becomes agreed, and differing
        // content is a conflict. An event only here is created on the server with If-None-Match.
        // One only there is taken without a report line.
        if (!known) {
            if (l && r) {
                if (lh == rh)
                    p.entries.insert(uid, SyncEntry{r->href, r->etag, lh});
                else
                    conflict();
            } else if (l) {
                p.uploads.append({uid, hrefFor(collectionPath, uid), QString(), true, *l, lh});
            } else if (r) {
                take(nullptr);
            }
            continue;
        }

        // A resource is gone when it was not fetched and is either reported removed or missing
        // from a complete listing. A local event changed since the agreement is created again at
        // the same href. An unchanged one is deleted here. The agreed entry goes in both cases; a
        // successful upload brings its own through `done`.
        const bool gone =
            !r && (listing.removed.contains(e->href) || (listing.complete && !listing.etags.contains(e->href)));
        const bool localChanged = l && lh != e->hash;
        if (gone) {
            if (l && localChanged)
                p.uploads.append({uid, e->href, QString(), true, *l, lh}); // nothing is lost: it goes back
            else if (l)
                p.changes.append({uid, std::nullopt, lh, std::nullopt});
            p.entries.insert(uid, std::nullopt);
            continue;
        }
        // The server's content differs from the agreed one. A local deletion loses to it. An
        // unchanged local event takes it. Both sides changed alike only renews the agreement.
        // Otherwise it is a conflict.
        if (r && rh != e->hash) {
            if (!l)
                take("deleted here but changed on the server; the server's version is kept");
            else if (!localChanged)
                take(nullptr);
            else if (lh == rh)
                p.entries.insert(uid, SyncEntry{r->href, r->etag, lh});
            else
                conflict();
            continue;
        }
        // The server's content is the agreed one (its tag may be new).
        const QString etag = r ? r->etag : e->etag;
        const QString href = r ? r->href : e->href;
        if (r && etag != e->etag)
            p.entries.insert(uid, SyncEntry{href, etag, e->hash});
        if (!l)
            p.removals.append({uid, href, etag});
        else if (localChanged)
            p.uploads.append({uid, href, etag, etag.isEmpty(), *l, lh});
    }
    return p;
}

int apply(EvTable& table, SyncState& state, const Plan& plan, const QHash<QString, std::optional<SyncEntry>>& done,
          const QString& thisMachine)
{
    // post() comes first so that an edit still in the buffer is part of storedRecords() and of the
    // comparison below.
    table.post();
    QHash<QString, const EventRecord*> byUid;
    const QList<EventRecord>& records = table.storedRecords();
    for (const EventRecord& r : records)
        byUid.insert(r.text(EvField::EvUID), &r);

    QHash<QString, std::optional<SyncEntry>> entries = plan.entries;
    QList<EventRecord> changed;
    QList<quint64> removed;
    QList<EventRecord> added;
    int count = 0;
    for (const LocalChange& c : plan.changes) {
        const EventRecord* now = byUid.value(c.uid);
        // A planned change whose event changed meanwhile is skipped. Dropping its planned entry
        // also leaves the old agreed entry in `state`. The conflict copy comes only with a change
        // that is made.
        const bool unchanged =
            c.expectedHash.isEmpty() ? now == nullptr : now && contentKey(*now, thisMachine) == c.expectedHash;
        if (!unchanged) {
            // Changed here meanwhile: the next sync decides again.
            entries.remove(c.uid);
            continue;
        }
        ++count;
        if (!c.record) {
            removed.append(now->id());
        } else if (now) {
            // The replacement takes the table's id, so applyChanges() swaps the record in place
            // rather than adding one.
            EventRecord replacement = *c.record;
            replacement.setId(now->id());
            changed.append(replacement);
        } else {
            added.append(*c.record);
        }
        if (c.conflictCopy)
            added.append(*c.conflictCopy);
    }
    // The entries of requests that succeeded are inserted last and win over a planned entry for
    // the same UID.
    for (auto it = done.cbegin(); it != done.cend(); ++it)
        entries.insert(it.key(), it.value());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (*it)
            state.entries.insert(it.key(), **it);
        else
            state.entries.remove(it.key());
    }
    // The table is touched only when a change was made, all in one step, and the cursor stays on
    // the current record.
    if (count > 0) {
        const quint64 cursor = table.isEmpty() ? 0 : table.current().id();
        table.applyChanges(changed, removed, cursor, std::move(added));
    }
    return count;
}

} // namespace CalendarSyncPlan
