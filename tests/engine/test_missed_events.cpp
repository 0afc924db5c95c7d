// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Catching up with what passed unwatched, and the list of missed events with its actions and its file.
#include "engine/missed_events.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

namespace {
// Every fixture in this file starts on this fixed date, so each expected date and count is worked
// out from it and not from the real calendar.
const QDate kToday(2026, 5, 9);

// Turns a date and the milliseconds since its midnight into an Occurrence. MoveOnPastEvents takes
// this as the moment the program last watched.
Occurrence at(QDate date, int msecs)
{
    return {EventFields::dayNumber(date), msecs};
}

// Builds a recurring event whose period is `days` days plus `hours` hours. For example, (1, 0)
// repeats daily and (0, 1) repeats hourly.
EventRecord recurring(const QString& name, QDate date, int msecs, int days, int hours)
{
    EventRecord r = simpleRecord(name, date, msecs);
    r.setFlag(EvField::EvRec, true);
    r.setNumber(EvField::EvRecDays, days);
    r.setNumber(EvField::EvRecHours, hours);
    return r;
}

// Builds a one-off event due today with the given event type, so each type's action can be checked
// when it is run from the list.
EventRecord typed(const QString& name, int type, int msecs)
{
    EventRecord r = simpleRecord(name, kToday, msecs);
    r.setNumber(EvField::EvType, type);
    return r;
}

// Sorted names of the events still in the table, so comparisons don't depend on the order the
// table keeps them in.
QStringList sortedNames(const EngineFixture& f)
{
    QStringList names = f.names();
    names.sort();
    return names;
}

// The file the missed list is kept in. Tests that check the file or the actions remove it first,
// so entries left by an earlier run don't add up with theirs.
QString listPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/missed.json"_s;
}
} // namespace

class TestMissedEvents : public QObject
{
    Q_OBJECT

    // A table where much has passed since 20:00 yesterday; it is 15:00 now.
    static void loadPastTable(EngineFixture& f)
    {
        // Hourly from 22:00 yesterday until its finish date today. Since 20:00 yesterday, 22:00,
        // 23:00 and midnight pass, and midnight is its last occurrence, which gives "x3" below.
        EventRecord ending = recurring(u"Ending"_s, kToday.addDays(-1), hm(22, 0), 0, 1);
        ending.setFlag(EvField::EVRecUseFinDate, true);
        ending.setDate(EvField::EvRecFinDate, kToday);
        // With the delete flag set, Ending leaves the table once its finish date stops it. This is
        // why 6 of the 7 records are saved.
        ending.setFlag(EvField::EvDelete, true);
        EventRecord call = simpleRecord(u"Call"_s, kToday, hm(8, 0));
        call.setFlag(EvField::EvDelete, true);
        EventRecord off = simpleRecord(u"Off"_s, kToday, hm(8, 0));
        // Off is due at 08:00, which passed after the last watch, but it is inactive and must not
        // be listed.
        off.setFlag(EvField::EvInactive, true);
        // Besides Daily, Ending and Call, nothing here may be listed. Hello is a startup message,
        // Stale was due eight days ago (before the last watch), and Later is still ahead at 18:00.
        f.load({recurring(u"Daily"_s, kToday.addDays(-1), hm(9, 0), 1, 0), ending, call, off,
                typed(u"Hello"_s, EvStartupMessage, 0), simpleRecord(u"Stale"_s, kToday.addDays(-8), hm(9, 0)),
                simpleRecord(u"Later"_s, kToday, hm(18, 0))});
    }

private slots:
    void pastEventsMoveOnAndWhatPassedSinceLastSeenIsListed()
    {
        EngineFixture f(kToday, hm(15, 0));
        loadPastTable(f);
        // The program last watched at 20:00 yesterday. Only occurrences after that moment are
        // listed, while everything up to now (15:00) moves on.
        const QList<MissedEvent> missed = f.engine->MoveOnPastEvents(at(kToday.addDays(-1), hm(20, 0)));

        QStringList listed;
        for (const MissedEvent& m : missed)
            listed << u"%1 %2 x%3"_s
                          .arg(m.record.text(EvField::EvName), m.record.date(EvField::EvDate).toString(u"MM-dd"_s))
                          .arg(m.count);
        // Daily missed this morning's 09:00; Ending passed 22:00, 23:00 and its last one, midnight.
        QCOMPARE(listed, (QStringList{u"Daily 05-09 x1"_s, u"Ending 05-09 x3"_s, u"Call 05-09 x1"_s}));
        // The listed record carries the time of the occurrence that passed: 09:00 for Daily, and 0
        // (midnight, the last of its three) for Ending.
        QCOMPARE(missed[0].record.time(EvField::EvTime), hm(9, 0));
        QCOMPARE(missed[1].record.time(EvField::EvTime), 0);

        // Daily moved on to tomorrow, Ending's finish date stopped it and it went; one-offs stay as they were.
        const QList<EventRecord> saved = f.savedRecords();
        // Seven records were loaded. Only Ending went; Call, though marked for deletion, is kept
        // until it is run or dismissed.
        QCOMPARE(saved.size(), 6);
        // Today's 09:00 is before now (15:00), so the next occurrence is tomorrow at the same
        // time.
        QCOMPARE(f.find(u"Daily"_s)->date(EvField::EvDate), kToday.addDays(1));
        QCOMPARE(f.find(u"Daily"_s)->time(EvField::EvTime), hm(9, 0));
        QVERIFY(!f.find(u"Ending"_s));
        QCOMPARE(f.find(u"Call"_s)->date(EvField::EvDate), kToday);
        // Every moved and removed record goes out in a single save.
        QCOMPARE(f.log.calls.count(u"SaveSettings"_s), 1); // saved once, however much moved
    }

    void withoutLastSeenEventsStillMoveOnButNothingIsListed()
    {
        EngineFixture f(kToday, hm(15, 0));
        loadPastTable(f);
        // With no last-watched moment there is nothing to compare against, so nothing is listed.
        // Past recurring events still move on.
        QVERIFY(f.engine->MoveOnPastEvents(std::nullopt).isEmpty());
        QCOMPARE(f.find(u"Daily"_s)->date(EvField::EvDate), kToday.addDays(1));
    }

    void nothingPassedSavesNothing()
    {
        EngineFixture f(kToday, hm(15, 0));
        f.load({simpleRecord(u"Later"_s, kToday, hm(18, 0))});
        // Since midnight nothing passed (Later is at 18:00), and the empty log shows that nothing
        // is saved either.
        QVERIFY(f.engine->MoveOnPastEvents(at(kToday, 0)).isEmpty());
        QVERIFY(f.log.calls.isEmpty());
    }

    void actionsRunAsTheFiringWouldAndOneOffsToDeleteGo()
    {
        EngineFixture f(kToday, hm(15, 0));
        EventRecord call = typed(u"Call"_s, EvNotification, hm(8, 0));
        call.setFlag(EvField::EvDelete, true);
        call.setText(EvField::EvCS, u"ring.wav"_s);
        EventRecord news = typed(u"News"_s, EvOpenUrl, hm(9, 0));
        news.setText(EvField::EvURL, u"https://example.org/"_s);
        EventRecord bye = typed(u"Bye"_s, EvShutdown, hm(10, 0));
        bye.setNumber(EvField::EvShutType, ShutPowerOff);
        const EventRecord keep = typed(u"Keep"_s, EvNotification, hm(11, 0));
        f.load({call, news, bye, keep});
        QFile::remove(listPath());
        // The list acts through the engine and the table, and keeps its entries in the file at
        // listPath().
        MissedEvents list(*f.engine, f.table, listPath());
        // Since midnight all four one-offs passed, so each becomes an entry.
        list.add(f.engine->MoveOnPastEvents(at(kToday, 0)));
        QCOMPARE(list.entries().size(), 4);

        list.runAll();
        // Call posts and plays ring.wav, News opens its URL, and Keep posts and asks for a sound
        // with an empty name. Bye's shutdown doesn't appear.
        QCOMPARE(f.log.calls.filter(u":"_s),
                 (QStringList{u"Post:Call - 08:00:00"_s, u"Sound:ring.wav"_s, u"Url:https://example.org/"_s,
                              u"Post:Keep - 11:00:00"_s, u"Sound:"_s}));
        QCOMPARE(list.entries().size(), 1); // a shutdown is never part of "Run all"
        // Call went because of its delete flag. News and Keep have no delete flag and stay as they
        // were.
        QCOMPARE(sortedNames(f), (QStringList{u"Bye"_s, u"Keep"_s, u"News"_s}));

        f.log.calls.clear();
        // After "Run all", Bye is the only entry, so row 0 is Bye; running it alone does power
        // off.
        list.runNow(0);
        QCOMPARE(f.log.calls.filter(u":"_s), QStringList{u"Power:PowerOff"_s});
        QVERIFY(list.isEmpty());
        // Once the list is empty its file is removed.
        QVERIFY(!QFile::exists(listPath()));
        QCOMPARE(sortedNames(f), (QStringList{u"Bye"_s, u"Keep"_s, u"News"_s})); // run, never moved or deleted
    }

    void dismissingRunsNothing()
    {
        EngineFixture f(kToday, hm(15, 0));
        EventRecord call = typed(u"Call"_s, EvNotification, hm(8, 0));
        call.setFlag(EvField::EvDelete, true);
        f.load({call, typed(u"Keep"_s, EvNotification, hm(9, 0)), typed(u"Bye"_s, EvShutdown, hm(10, 0))});
        MissedEvents list(*f.engine, f.table, listPath());
        list.add(f.engine->MoveOnPastEvents(at(kToday, 0)));
        // Rows shift after each dismiss, so the row is looked up by name each time it is needed.
        // It gives -1 if there is no such name.
        const auto rowOf = [&](const QString& name) {
            for (int row = 0; row < list.entries().size(); ++row) {
                if (list.entries()[row].record.text(EvField::EvName) == name)
                    return row;
            }
            return -1;
        };
        // Dismissing Keep changes nothing in the table.
        list.dismiss(rowOf(u"Keep"_s));
        QCOMPARE(sortedNames(f), (QStringList{u"Bye"_s, u"Call"_s, u"Keep"_s}));
        // Dismissing Call removes it from the table, as running it would, because it is marked for
        // deletion.
        list.dismiss(rowOf(u"Call"_s));
        QCOMPARE(sortedNames(f), (QStringList{u"Bye"_s, u"Keep"_s}));
        // Dismissing all drops Bye without powering off, and no action is logged at all.
        list.dismissAll();
        QVERIFY(list.isEmpty());
        QVERIFY(f.log.calls.filter(u":"_s).isEmpty());
        QCOMPARE(sortedNames(f), (QStringList{u"Bye"_s, u"Keep"_s}));
    }

    void theListIsKeptInItsFileAndRecurringEntriesAddUp()
    {
        EngineFixture f(kToday, hm(15, 0));
        EventRecord mail = typed(u"Report"_s, EvMailMessage, hm(8, 0));
        mail.setText(EvField::EvMMAddress, u"boss@example.org"_s);
        // A multi-line body checks that text with a newline comes back unchanged from the file.
        mail.setText(EvField::EvMMBody, u"line 1\nline 2"_s);
        f.load({mail, recurring(u"Daily"_s, kToday.addDays(-1), hm(9, 0), 1, 0)});
        QFile::remove(listPath());
        {
            MissedEvents list(*f.engine, f.table, listPath());
            // Since midnight yesterday, Daily passed yesterday's and today's 09:00 (count 2), and
            // Report passed at 08:00 today.
            list.add(f.engine->MoveOnPastEvents(at(kToday.addDays(-1), 0)));
            // The next day passes unwatched as well: the same recurring event counts up in its row.
            f.clock.set(kToday.addDays(1), hm(15, 0));
            // Since 16:00 today, only tomorrow's 09:00 of Daily passes. It adds to Daily's row (2
            // + 1 = 3). Report's 08:00 today is before the new since moment, so it isn't listed
            // again.
            list.add(f.engine->MoveOnPastEvents(at(kToday, hm(16, 0))));
        }
        // The first list has gone out of scope here, and a new list reads what the file holds.
        MissedEvents again(*f.engine, f.table, listPath());
        again.load();
        QCOMPARE(again.entries().size(), 2);
        // The whole record, body included, compares equal after the round trip.
        QCOMPARE(again.entries()[0].record, mail);
        QCOMPARE(again.entries()[1].record.text(EvField::EvName), u"Daily"_s);
        QCOMPARE(again.entries()[1].count, 3);
        // The row now carries the date of Daily's latest passed occurrence, tomorrow.
        QCOMPARE(again.entries()[1].record.date(EvField::EvDate), kToday.addDays(1));
    }

    void aDamagedFileGivesAnEmptyList()
    {
        EngineFixture f;
        // The JSON is cut off and its entries have wrong types: a number, a numeric event and a
        // negative count.
        TestSupport::writeBytes(listPath(), "{\"missed\": [1, {\"event\": 7}, {\"count\": -3}");
        MissedEvents list(*f.engine, f.table, listPath());
        list.load();
        // A file that can't be read as a list yields no entries at all.
        QVERIFY(list.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMissedEvents)
#include "test_missed_events.moc"
