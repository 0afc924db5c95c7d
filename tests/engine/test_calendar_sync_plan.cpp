// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The decisions of the two-way calendar sync, without a server: every combination of a change here, a change on
// the server and what was last agreed.
#include "engine/calendar_sync_plan.h"
#include "engine/event_table.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace CalendarSyncPlan;

namespace {
// Every row uses one machine name, one event identity and one server path. Only the name, and in
// one test the type, tells the versions apart.
const QString kMe = u"me"_s;
const QString kUid = u"u1"_s;
const QString kHref = u"/cal/u1.ics"_s;

// Each call gives the same date, time and kUid. So local, agreed and server versions of one name
// produce the same content key, and versions with different names count as changes to one event.
EventRecord named(const QString& name, int type = EvNotification)
{
    EventRecord r = TestSupport::simpleRecord(name, QDate(2030, 1, 1), 3'600'000);
    r.setNumber(EvField::EvType, type);
    r.setText(EvField::EvUID, kUid);
    return r;
}

// The names are sorted so that the comparison does not depend on the order apply leaves the
// records in.
QStringList namesOf(const EvTable& table)
{
    QStringList names;
    for (const EventRecord& r : table.storedRecords())
        names.append(r.text(EvField::EvName));
    names.sort();
    return names;
}
} // namespace

class TestCalendarSyncPlan : public QObject
{
    Q_OBJECT

private slots:
    void decisions_data()
    {
        QTest::addColumn<QString>("local");  // the event here ("" none)
        QTest::addColumn<QString>("agreed"); // the last agreed version ("" never synced)
        QTest::addColumn<QString>("remote"); // on the server: a name, "=" as agreed, "" gone or absent
        QTest::addColumn<QString>("upload"); // "", "create" or "update"
        QTest::addColumn<bool>("removal");
        QTest::addColumn<QStringList>("after"); // the names here afterwards

        QTest::newRow("new here") << u"Tea"_s << u""_s << u""_s << u"create"_s << false << QStringList{u"Tea"_s};
        QTest::newRow("new on the server") << u""_s << u""_s << u"Tea"_s << u""_s << false << QStringList{u"Tea"_s};
        QTest::newRow("new on both alike") << u"Tea"_s << u""_s << u"Tea"_s << u""_s << false << QStringList{u"Tea"_s};
        // Both sides are new and differ. The server's version takes the identity, and the local
        // one stays beside it as a conflict copy.
        QTest::newRow("new on both, different")
            << u"Mine"_s << u""_s << u"Theirs"_s << u""_s << false << QStringList{u"Mine (conflict)"_s, u"Theirs"_s};
        QTest::newRow("nothing changed") << u"Tea"_s << u"Tea"_s << u"="_s << u""_s << false << QStringList{u"Tea"_s};
        QTest::newRow("changed here") << u"Mine"_s << u"Tea"_s << u"="_s << u"update"_s << false
                                      << QStringList{u"Mine"_s};
        QTest::newRow("changed there") << u"Tea"_s << u"Tea"_s << u"Theirs"_s << u""_s << false
                                       << QStringList{u"Theirs"_s};
        QTest::newRow("changed alike") << u"Same"_s << u"Tea"_s << u"Same"_s << u""_s << false
                                       << QStringList{u"Same"_s};
        QTest::newRow("changed on both") << u"Mine"_s << u"Tea"_s << u"Theirs"_s << u""_s << false
                                         << QStringList{u"Mine (conflict)"_s, u"Theirs"_s};
        QTest::newRow("deleted here") << u""_s << u"Tea"_s << u"="_s << u""_s << true << QStringList{};
        // A deletion here gives way to a change made on the server.
        QTest::newRow("deleted here, changed there")
            << u""_s << u"Tea"_s << u"Theirs"_s << u""_s << false << QStringList{u"Theirs"_s};
        QTest::newRow("deleted there") << u"Tea"_s << u"Tea"_s << u""_s << u""_s << false << QStringList{};
        // The server lost the event but it changed here, so it is created there again.
        QTest::newRow("deleted there, changed here")
            << u"Mine"_s << u"Tea"_s << u""_s << u"create"_s << false << QStringList{u"Mine"_s};
        QTest::newRow("deleted on both") << u""_s << u"Tea"_s << u""_s << u""_s << false << QStringList{};
    }
    void decisions()
    {
        QFETCH(QString, local);
        QFETCH(QString, agreed);
        QFETCH(QString, remote);
        QFETCH(QString, upload);
        QFETCH(bool, removal);
        QFETCH(QStringList, after);

        // The local event, if there is one, is added to an empty table through applyChanges.
        EvTable table;
        table.openEmpty();
        if (!local.isEmpty())
            table.applyChanges({}, {}, 0, {named(local)});
        SyncState state;
        // The agreed state records etag "1" and the content key of the agreed version.
        if (!agreed.isEmpty())
            state.entries.insert(kUid, {kHref, u"\"1\""_s, CalendarSyncContent::contentKey(named(agreed), kMe)});
        Listing listing;
        QList<RemoteEvent> fetched;
        // "=" lists the agreed etag "1", so the server is unchanged. A name lists etag "2" and
        // supplies that version as fetched. An empty value leaves the href out of the listing.
        if (remote == u"=") {
            listing.etags.insert(kHref, u"\"1\""_s);
        } else if (!remote.isEmpty()) {
            listing.etags.insert(kHref, u"\"2\""_s);
            fetched.append({kHref, u"\"2\""_s, named(remote)});
        }
        // Only an href whose listed etag differs from the agreed one is fetched. For example,
        // "Theirs" lists "2" against "1" and is fetched, while "=" lists "1" against "1" and is
        // not.
        QCOMPARE(hrefsToFetch(state, listing), remote.isEmpty() || remote == u"=" ? QStringList() : QStringList{kHref});

        const Plan p = plan(table.storedRecords(), state, listing, fetched, kMe, u"/cal/"_s);
        QCOMPARE(p.uploads.size(), upload.isEmpty() ? 0 : 1);
        if (!upload.isEmpty()) {
            QCOMPARE(p.uploads[0].create, upload == u"create");
            // A create carries no etag; an update carries the agreed "1".
            QCOMPARE(p.uploads[0].etag, upload == u"create" ? QString() : u"\"1\""_s);
            QCOMPARE(p.uploads[0].href, kHref);
        }
        QCOMPARE(p.removals.size(), removal ? 1 : 0);

        // The requests succeed; the outcome is applied, and a second plan finds nothing left to do.
        QHash<QString, std::optional<SyncEntry>> done;
        // Each upload is answered by the server with etag "3" and its own hash, and each removal
        // by an empty entry, as if every request succeeded.
        for (const Upload& u : p.uploads)
            done.insert(u.uid, SyncEntry{u.href, u"\"3\""_s, u.hash});
        for (const Removal& r : p.removals)
            done.insert(r.uid, std::nullopt);
        apply(table, state, p, done, kMe);
        QCOMPARE(namesOf(table), after);
        // The conflict copy is inactive and lost kUid; the other event keeps kUid and stays
        // active.
        if (after.contains(u"Mine (conflict)"_s)) {
            for (const EventRecord& r : table.storedRecords()) {
                const bool copy = r.text(EvField::EvName).endsWith(u"(conflict)");
                QCOMPARE(r.flag(EvField::EvInactive), copy);
                QCOMPARE(r.text(EvField::EvUID) == kUid, !copy);
            }
        }
        // The second listing shows the server as apply left it: only the state's own href with its
        // etag, so nothing differs.
        Listing now;
        if (state.entries.contains(kUid))
            now.etags.insert(state.entries[kUid].href, state.entries[kUid].etag);
        const Plan again = plan(table.storedRecords(), state, now, {}, kMe, u"/cal/"_s);
        // Only a conflict copy, new here, is still to go up.
        QCOMPARE(again.uploads.size(), after.contains(u"Mine (conflict)"_s) ? 1 : 0);
        QVERIFY(again.removals.isEmpty() && again.changes.isEmpty());
    }

    // An event that acts on a machine arrives switched off; that alone is no change and no conflict, and the
    // machine it is performed on is compared as it is meant, whether written out or not.
    void actingEventsSwitchIsThisMachinesOwn()
    {
        // The arriving copy differs only by being switched off and by naming this machine; neither
        // changes its key.
        EventRecord mine = named(u"Backup"_s, EvLaunch);
        EventRecord arrived = mine;
        arrived.setFlag(EvField::EvInactive, true);
        arrived.setText(EvField::EvHost, kMe);
        QCOMPARE(CalendarSyncContent::contentKey(arrived, kMe), CalendarSyncContent::contentKey(mine, kMe));
        // The same event meant for another machine has a different key.
        QVERIFY(CalendarSyncContent::contentKey(mine, kMe) != CalendarSyncContent::contentKey(mine, u"other"_s));
        EventRecord note = named(u"Tea"_s);
        EventRecord off = note;
        off.setFlag(EvField::EvInactive, true);
        // For a plain notification, being switched off does change the key.
        QVERIFY(CalendarSyncContent::contentKey(note, kMe) != CalendarSyncContent::contentKey(off, kMe));
    }

    // The user edits the event while the sync runs: the server's version waits for the next sync, nothing is
    // overwritten, and nothing counts as agreed.
    void changeMeanwhileIsKept()
    {
        EvTable table;
        table.openEmpty();
        table.applyChanges({}, {}, 0, {named(u"Tea"_s)});
        SyncState state;
        state.entries.insert(kUid, {kHref, u"\"1\""_s, CalendarSyncContent::contentKey(named(u"Tea"_s), kMe)});
        Listing listing;
        listing.etags.insert(kHref, u"\"2\""_s);
        const Plan p =
            plan(table.storedRecords(), state, listing, {{kHref, u"\"2\""_s, named(u"Theirs"_s)}}, kMe, u"/cal/"_s);
        // The edit happens after the plan was made and before it is applied.
        EventRecord edited = table.storedRecords().constFirst();
        edited.setText(EvField::EvName, u"Edited"_s);
        table.applyChanges({edited}, {}, edited.id());
        const SyncState before = state;
        // The server's "Theirs" is not applied over the edit; apply returns 0 here.
        QCOMPARE(apply(table, state, p, {}, kMe), 0);
        QCOMPARE(namesOf(table), QStringList{u"Edited"_s});
        // The agreed entries stay exactly as they were before apply.
        QCOMPARE(state.entries, before.entries);
    }

    void stateSurvivesOnlyForItsCollection()
    {
        // The process id in the name keeps concurrent test runs from sharing one file.
        const QString path = QDir::temp().filePath(u"sync-state-%1.json"_s.arg(QCoreApplication::applicationPid()));
        SyncState s;
        s.url = u"https://a/cal/"_s;
        s.token = u"t1"_s;
        s.entries.insert(kUid, {kHref, u"\"1\""_s, "abc"});
        QVERIFY(s.save(path));
        const SyncState back = SyncState::load(path, s.url);
        QCOMPARE(back.token, s.token);
        QCOMPARE(back.entries, s.entries);
        // State loaded for a different collection URL comes back with no entries.
        QVERIFY(SyncState::load(path, u"https://b/cal/"_s).entries.isEmpty());
        QFile::remove(path);
    }
};

QTEST_GUILESS_MAIN(TestCalendarSyncPlan)
#include "test_calendar_sync_plan.moc"
