// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QSignalSpy>
#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

namespace {
// A fixed day keeps every expected date independent of the real calendar; for example, daily
// events that fire are expected on kToday.addDays(1).
const QDate kToday(2026, 5, 9);

// Builds a one-off record dated kToday at the given time (16:00 by default) and stamps its event
// type on it. Tests that start the fixture at 15:00 and advance to 16:00 see such an event fall
// due exactly once.
EventRecord makeEvent(const QString& name, int type, int msecs = hm(16, 0))
{
    EventRecord r = simpleRecord(name, kToday, msecs);
    r.setNumber(EvField::EvType, type);
    return r;
}

// Works on a copy and returns it marked recurring every day. The tests expect such a record to be
// moved to the next day when it fires, even when EvDelete is also set, while one-offs with
// EvDelete disappear.
EventRecord daily(EventRecord r)
{
    r.setFlag(EvField::EvRec, true);
    r.setNumber(EvField::EvRecDays, 1);
    return r;
}
} // namespace

// Each test builds an EngineFixture at a fixed day and time, loads records, arms the engine and
// advances the fixture's clock. It then checks the fixture's call log (posted lines, sounds,
// saves, opens, power requests), the in-memory table, the saved file and the engine's signals.
class TestFiring : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs this slot after every test function. Putting TZ back and calling tzset stops a zone
    // chosen by one data row from leaking into later tests, because the C library only rereads TZ
    // on tzset.
    void cleanup()
    {
        qputenv("TZ", "Europe/Berlin");
        ::tzset();
    }

    // Events due at the same real moment are all performed, whatever time of day is written on them: the clock
    // jumps over the hour skipped when daylight saving time starts, and everything written into that hour falls
    // due with what is written for the first moment after it. The alarm may also go off a little after its second;
    // what fell due meanwhile goes with it.
    void eventsDueAtOneRealMomentFireTogether_data()
    {
        // Each row gives a zone, its spring-forward day, the clock times written on events E0, E1
        // and so on, the moment the clock is advanced to, and the names expected to be posted by
        // then.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<int>("checkAt");
        QTest::addColumn<QStringList>("performed");
        // In these zones, 2027-03-28 and 2027-03-14 are the Sundays when clocks go forward, so
        // local times from 02:00 up to 02:59:59 do not exist on them.
        const QDate berlin(2027, 3, 28);
        const QDate newYork(2027, 3, 14);
        // 02:30 does not exist, so it falls due at the same real moment as 03:00:00, and checking
        // at 03:00 finds both performed.
        QTest::newRow("Berlin 02:30 and 03:00:00") << "Europe/Berlin"_ba << berlin << QList<int>{hm(2, 30), hm(3, 0)}
                                                   << hm(3, 0) << QStringList{u"E0"_s, u"E1"_s};
        // E0's 02:00 falls due at 03:00:00 and E1 one second later; advancing to 200 past 03:00:01
        // checks that a late alarm still takes along everything due by then.
        QTest::newRow("Berlin 02:00 and 03:00:01, checked late")
            << "Europe/Berlin"_ba << berlin << QList<int>{hm(2, 0), hm(3, 0, 1)} << hm(3, 0, 1) + 200
            << QStringList{u"E0"_s, u"E1"_s};
        // The times are listed unsorted, and all three resolve to 03:00:00 real time, so all three
        // must be posted regardless of table order.
        QTest::newRow("Berlin 02:59:59, 02:00 and 03:00 written out of order")
            << "Europe/Berlin"_ba << berlin << QList<int>{hm(3, 0), hm(2, 59, 59), hm(2, 0)} << hm(3, 0)
            << QStringList{u"E0"_s, u"E1"_s, u"E2"_s};
        // 03:00:02 is two seconds past the moment the gap maps to, so at 03:00 only E0 is due and
        // E1 must stay in the table.
        QTest::newRow("Berlin 02:30 does not take 03:00:02 along")
            << "Europe/Berlin"_ba << berlin << QList<int>{hm(2, 30), hm(3, 0, 2)} << hm(3, 0) << QStringList{u"E0"_s};
        // The same rule holds in a zone with a different switch day; 02:15 is skipped there.
        QTest::newRow("New York 02:15 and 03:00:00")
            << "America/New_York"_ba << newYork << QList<int>{hm(2, 15), hm(3, 0)} << hm(3, 0)
            << QStringList{u"E0"_s, u"E1"_s};
    }
    void eventsDueAtOneRealMomentFireTogether()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QList<int>, times);
        QFETCH(int, checkAt);
        QFETCH(QStringList, performed);
        // The zone is set before the fixture exists so that the engine turns written times into
        // real moments under it.
        qputenv("TZ", zone);
        ::tzset();
        // Starts at 01:00 on the switch day, one hour before the gap.
        EngineFixture f(day, hm(1, 0));
        f.settings.Sound = false;
        QList<EventRecord> records;
        // Only E0 (index 0) is daily; the rest are one-offs that delete themselves, so the checks
        // below can tell a moved event from a removed one.
        for (int i = 0; i < times.size(); ++i) {
            EventRecord r = simpleRecord(u"E%1"_s.arg(i), day, times[i]);
            r.setFlag(EvField::EvDelete, true); // one-offs that go once performed
            records.append(i == 0 ? daily(r) : r);
        }
        f.load(records);
        f.engine->ArmNextEvent();
        // Up to the last second before the jump nothing is due, so nothing written into the
        // skipped hour fires early.
        f.advanceTo(hm(1, 59, 59));
        QVERIFY(f.log.calls.isEmpty());
        // The clock jumps from 01:59:59 to 03:00:00.
        f.advanceTo(checkAt);
        // Takes the two characters after the five-character "Post:" prefix, such as "E1" from
        // "Post:E1 - 03:00:00". This works only while names stay two characters long, that is,
        // with fewer than ten events.
        QStringList posted;
        for (const QString& call : std::as_const(f.log.calls)) {
            if (call.startsWith(u"Post:"))
                posted << call.mid(5, 2);
        }
        // Sorting ignores the order in which simultaneous events were posted; only the set is
        // checked.
        posted.sort();
        QCOMPARE(posted, performed);
        // The daily one moved to the next day; the one-offs performed are gone from the table and the file.
        QCOMPARE(f.find(u"E0"_s)->date(EvField::EvDate), day.addDays(1));
        // For each one-off: gone from the table exactly when it was performed. In the 03:00:02
        // row, E1 must still be present.
        for (int i = 1; i < times.size(); ++i)
            QCOMPARE(f.find(u"E%1"_s.arg(i)) == nullptr, performed.contains(u"E%1"_s.arg(i)));
        // The file holds as many records as the table, so the removals reached disk too.
        QCOMPARE(f.savedRecords().size(), f.table.recordCount());
    }

    // However many events fall due in one second, their changes are saved once, after all of them are finished,
    // and the table is sorted once; a large table is written in the background and is whole afterwards.
    void eventsDueTogetherAreSavedOnce_data()
    {
        // backgroundFrom is the table size from which the store writes in the background. The
        // first row keeps the store's own threshold; 1 pushes every non-empty table through the
        // background path.
        QTest::addColumn<int>("backgroundFrom");
        QTest::newRow("written at once") << EventStore::kBackgroundFrom;
        QTest::newRow("written in the background") << 1;
    }
    void eventsDueTogetherAreSavedOnce()
    {
        QFETCH(int, backgroundFrom);
        EngineFixture f(kToday, hm(15, 0));
        f.store->setBackgroundFrom(backgroundFrom);
        f.settings.Sound = false;
        f.settings.Show = false;
        QList<EventRecord> records;
        // 300 records two days ahead make the table large and do not fire today.
        for (int i = 0; i < 300; ++i)
            records.append(simpleRecord(u"Later %1"_s.arg(i), kToday.addDays(2), hm(9, 0)));
        // 40 events are due at 16:00. Every fourth one starting at index 1 (1, 5, 9 and so on, ten
        // in all) is a launch; the others are notifications. Even indexes are daily (20), odd ones
        // are one-offs deleted on firing (20), leaving 300 + 20 = 320 records. The two-digit
        // padding gives names "Due 00" to "Due 39".
        for (int i = 0; i < 40; ++i) {
            EventRecord r = makeEvent(u"Due %1"_s.arg(i, 2, 10, QChar(u'0')), i % 4 == 1 ? EvLaunch : EvNotification);
            r.setFlag(EvField::EvDelete, true);
            records.append(i % 2 == 0 ? daily(r) : r);
        }
        // With a date order, every record that moves to tomorrow also changes its place in the
        // table.
        f.table.setOrder(u"ADateIndex"_s);
        f.load(records);
        QSignalSpy written(f.store.get(), &EventStore::fileWritten);
        QSignalSpy deleted(f.engine.get(), &EventEngine::eventDeleted);
        f.engine->ArmNextEvent();
        f.advanceTo(hm(16, 0));
        // Forty events firing in one second still produce a single settings save.
        QCOMPARE(f.log.calls.count(u"SaveSettings"_s), 1);
        // The deletion signal comes once for the whole batch, not once for each of the 20 removed
        // records.
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(f.table.recordCount(), 320);
        // finishSaves lets any background write complete. QTRY_COMPARE then spins the event loop
        // until fileWritten has arrived exactly once, for the event file.
        f.store->finishSaves();
        QTRY_COMPARE(written.count(), 1);
        QCOMPARE(written.first().at(0).toString(), f.store->eventFilePath());
        const QList<EventRecord> saved = f.savedRecords();
        QCOMPARE(saved.size(), 320);
        int moved = 0;
        for (const EventRecord& r : saved)
            moved += r.date(EvField::EvDate) == kToday.addDays(1);
        // Exactly the 20 daily events moved to tomorrow; the 300 later ones stayed two days ahead.
        QCOMPARE(moved, 20);
        // The next armed event is one of tomorrow's 16:00 daily events, ahead of the records two
        // days out.
        QCOMPARE(f.engine->armedEvent().DueDate, kToday.addDays(1));
    }

    // The start-up pass finishes every start-up message it showed and saves once.
    void startupPassSavesOnce()
    {
        // No clock advance is needed: ProcessStartupMessages handles start-up messages directly.
        EngineFixture f(kToday, hm(15, 0));
        QList<EventRecord> records;
        for (int i = 0; i < 10; ++i) {
            EventRecord r = makeEvent(u"Hello %1"_s.arg(i), EvStartupMessage);
            r.setFlag(EvField::EvDelete, true);
            // i % 2 is non-zero for odd indexes, so those five are daily and stay; the five even
            // one-offs are deleted, leaving 5.
            records.append(i % 2 ? daily(r) : r);
        }
        f.load(records);
        QSignalSpy written(f.store.get(), &EventStore::fileWritten);
        f.engine->ProcessStartupMessages();
        QCOMPARE(written.count(), 1);
        QCOMPARE(f.table.recordCount(), 5);
        QCOMPARE(f.savedRecords().size(), 5);
    }

    // Rows combine the global Sound and Show settings with the event's own sound file, volume and
    // repeat interval, and give the exact calls expected before the two saves.
    void notificationSoundAndLine_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("customSound");
        QTest::addColumn<int>("volume"); // -1: the field left empty
        QTest::addColumn<int>("repeat"); // minutes; -1: the field left empty
        QTest::addColumn<QStringList>("expected");
        // The window first, then its sound: the line is on screen before the sound starts.
        QTest::newRow("both, line first, custom sound") << true << true << u"/s/tea.wav"_s << -1 << -1
                                                        << QStringList{u"Post:Tea - 16:00:00"_s, u"Sound:/s/tea.wav"_s};
        QTest::newRow("no custom sound: default")
            << true << true << QString() << -1 << -1 << QStringList{u"Post:Tea - 16:00:00"_s, u"Sound:"_s};
        QTest::newRow("line only") << false << true << u"/s/tea.wav"_s << -1 << -1
                                   << QStringList{u"Post:Tea - 16:00:00"_s};
        QTest::newRow("sound only") << true << false << u"/s/tea.wav"_s << -1 << -1
                                    << QStringList{u"Sound:/s/tea.wav"_s};
        QTest::newRow("neither") << false << false << QString() << -1 << -1 << QStringList();
        QTest::newRow("own volume") << true << true << u"/s/tea.wav"_s << 30 << -1
                                    << QStringList{u"Post:Tea - 16:00:00"_s, u"Sound:/s/tea.wav at 30%"_s};
        QTest::newRow("own volume, default sound")
            << true << false << QString() << 5 << -1 << QStringList{u"Sound: at 5%"_s};
        // A volume of 400 is treated as full, and full volume is logged like an unset volume, with
        // no percentage.
        QTest::newRow("volume beyond full: full")
            << true << false << QString() << 400 << -1 << QStringList{u"Sound:"_s};
        // It comes again only while its line waits in the window to be seen, with its sound at its volume.
        QTest::newRow("repeated") << true << true << u"/s/tea.wav"_s << 30 << 5
                                  << QStringList{u"Post:Tea - 16:00:00"_s, u"Sound:/s/tea.wav at 30%"_s,
                                                 u"Repeat:/s/tea.wav every 5"_s};
        // 5000 minutes is more than a day, so the repeat is capped at 1440 minutes, one day.
        QTest::newRow("repeat of the default sound, beyond a day: daily")
            << true << true << QString() << -1 << 5000
            << QStringList{u"Post:Tea - 16:00:00"_s, u"Sound:"_s, u"Repeat: every 1440"_s};
        // A repeat of 0 minutes means no repeat call at all.
        QTest::newRow("repeat 0: once") << true << true << QString() << -1 << 0
                                        << QStringList{u"Post:Tea - 16:00:00"_s, u"Sound:"_s};
        QTest::newRow("repeat without a line: nothing to wait on")
            << true << false << QString() << -1 << 5 << QStringList{u"Sound:"_s};
        QTest::newRow("repeat without sound: nothing to repeat")
            << false << true << QString() << -1 << 5 << QStringList{u"Post:Tea - 16:00:00"_s};
    }
    void notificationSoundAndLine()
    {
        QFETCH(bool, sound);
        QFETCH(bool, show);
        QFETCH(QString, customSound);
        QFETCH(int, volume);
        QFETCH(int, repeat);
        QFETCH(QStringList, expected);
        EngineFixture f(kToday, hm(15, 0));
        f.settings.Sound = sound;
        f.settings.Show = show;
        EventRecord tea = makeEvent(u"Tea"_s, EvNotification);
        tea.setText(EvField::EvCS, customSound);
        if (volume >= 0)
            tea.setNumber(EvField::EvVolume, volume);
        if (repeat >= 0)
            tea.setNumber(EvField::EvRepeatMin, repeat);
        f.load({tea});
        f.engine->ArmNextEvent();
        // Advances 120 past 16:00 so the firing and every save after it have run before the log is
        // read.
        f.advanceTo(hm(16, 0, 0) + 120);
        // The action, then the saves in their order; the event file is written between them.
        QCOMPARE(f.log.calls, (expected + QStringList{u"SaveSettings"_s, u"SaveClockSettings"_s}));
        QCOMPARE(f.savedRecords().size(), 1);
        // Tea is a one-off without EvDelete, so after firing it stays in the table in the past and
        // nothing is left to arm.
        QVERIFY(!f.alarm.isEnabled()); // the one-off stays in the past and is not armed again
        // Firing left the stored record equal to the copy that was loaded.
        QVERIFY(*f.find(u"Tea"_s) == tea);
    }

    void postFiringStepIsSaved_data()
    {
        QTest::addColumn<bool>("recurring");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QStringList>("savedNames");
        QTest::addColumn<QDate>("teaDate");
        // A one-off with EvDelete is removed, so only Other remains and Tea has no date to check.
        QTest::newRow("one-off, delete on completion") << false << true << QStringList{u"Other"_s} << QDate();
        // A daily event without EvDelete stays and is moved to tomorrow.
        QTest::newRow("daily") << true << false << QStringList{u"Other"_s, u"Tea"_s} << kToday.addDays(1);
    }
    void postFiringStepIsSaved()
    {
        QFETCH(bool, recurring);
        QFETCH(bool, remove);
        QFETCH(QStringList, savedNames);
        QFETCH(QDate, teaDate);
        EngineFixture f(kToday, hm(15, 0));
        EventRecord tea = makeEvent(u"Tea"_s, EvNotification);
        tea.setFlag(EvField::EvDelete, remove);
        if (recurring)
            tea = daily(tea);
        // Name order puts Other before Tea, so table positions differ from due order.
        f.table.setOrder(u"ANameIndex"_s);
        // Other is due five days ahead at midnight, so it becomes the armed event once Tea is
        // gone.
        f.load({tea, simpleRecord(u"Other"_s, kToday.addDays(5), 0)});
        f.engine->ArmNextEvent();
        f.advanceTo(hm(16, 0));
        QStringList saved;
        for (const EventRecord& r : f.savedRecords())
            saved << r.text(EvField::EvName);
        saved.sort();
        QCOMPARE(saved, savedNames);
        QCOMPARE(f.table.recordCount(), savedNames.size());
        if (teaDate.isValid())
            QCOMPARE(f.find(u"Tea"_s)->date(EvField::EvDate), teaDate);
        // The armed line reads "Name - hh:mm:ss": the daily Tea is armed again for tomorrow;
        // otherwise Other is armed.
        QCOMPARE(f.engine->armedEvent().Line, recurring ? u"Tea - 16:00:00"_s : u"Other - 00:00:00"_s);
        QCOMPARE(f.engine->armedEvent().DueDate, recurring ? teaDate : kToday.addDays(5));
    }

    void openActions_data()
    {
        // browser and opens steer the fixture's opener: whether a web browser exists and whether
        // opening succeeds.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("expected");
        // A launch logs the path and the parameter text joined by "|", with the quotes inside the
        // parameters kept as written.
        QTest::newRow("launch") << int(EvLaunch) << u"/usr/bin/editor"_s << true << true
                                << QStringList{u"Open:/usr/bin/editor|--new \"a b\""_s};
        // When opening fails, a report "Report: <event name>: ..." is posted; here the event is
        // named "e".
        QTest::newRow("launch, nothing there")
            << int(EvLaunch) << u"/no/such/editor"_s << true << false
            << QStringList{u"Open:/no/such/editor|--new \"a b\""_s,
                           u"Post:Report: e: Cannot start: /no/such/editor: nothing there to start"_s};
        // An empty target means no attempt and no report.
        QTest::newRow("launch, empty path") << int(EvLaunch) << QString() << true << true << QStringList();
        QTest::newRow("url") << int(EvOpenUrl) << u"https://example.org"_s << true << true
                             << QStringList{u"Url:https://example.org"_s};
        QTest::newRow("url refused") << int(EvOpenUrl) << u"file:///etc/shadow"_s << true << false
                                     << QStringList{u"Url:file:///etc/shadow"_s,
                                                    u"Post:Report: e: Cannot open: file:///etc/shadow: refused"_s};
        // Without a browser nothing is opened at all; only the report is posted.
        QTest::newRow("url, no browser")
            << int(EvOpenUrl) << u"https://example.org"_s << false << true
            << QStringList{u"Post:Report: e: Cannot open: https://example.org: no web browser is installed"_s};
        QTest::newRow("url, empty") << int(EvOpenUrl) << QString() << true << true << QStringList();
        // 9 matches no action type, so nothing is done, yet the record is still moved on.
        QTest::newRow("unknown type") << 9 << u"x"_s << true << true << QStringList();
    }
    void openActions()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        QFETCH(bool, browser);
        QFETCH(bool, opens);
        QFETCH(QStringList, expected);
        EngineFixture f(kToday, hm(15, 0));
        f.opener.browser = browser;
        f.opener.opens = opens;
        // Daily in every row, so the final check can expect tomorrow's date whatever the action
        // did.
        EventRecord r = daily(makeEvent(u"e"_s, type));
        r.setText(type == EvOpenUrl ? EvField::EvURL : EvField::EvPath, target);
        r.setText(EvField::EvParam, u"--new \"a b\""_s);
        f.load({r});
        f.engine->ArmNextEvent();
        f.advanceTo(hm(16, 0));
        QCOMPARE(f.log.calls, (expected + QStringList{u"SaveSettings"_s, u"SaveClockSettings"_s}));
        // The record moves to tomorrow even when the action failed or did nothing.
        QCOMPARE(f.table.at(0).date(EvField::EvDate), kToday.addDays(1)); // moved on all the same
    }

    // An event that acts only where it was made is advanced on every machine that holds it, and performed only on
    // its own; a notification is shown everywhere.
    void performedOnlyOnItsHost_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("performed");
        // An empty host counts as made on this machine for a launch, while for a URL it means
        // every machine.
        QTest::newRow("launch, made here (no host yet)") << int(EvLaunch) << QString() << true;
        QTest::newRow("launch, this machine") << int(EvLaunch) << u"me"_s << true;
        QTest::newRow("launch, another machine") << int(EvLaunch) << u"other"_s << false;
        QTest::newRow("launch, every machine") << int(EvLaunch) << u"*"_s << true;
        QTest::newRow("url, another machine's") << int(EvOpenUrl) << u"other"_s << false;
        QTest::newRow("url, no host: everywhere") << int(EvOpenUrl) << QString() << true;
    }
    void performedOnlyOnItsHost()
    {
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(bool, performed);
        EngineFixture f(kToday, hm(15, 0));
        // This machine's id is "me", matched against the record's host field.
        f.settings.MachineId = u"me"_s;
        EventRecord r = daily(makeEvent(u"e"_s, type));
        // Both a URL and a path are filled so that either type has a target.
        r.setText(EvField::EvURL, u"https://example.org"_s);
        r.setText(EvField::EvPath, u"/usr/bin/editor"_s);
        r.setText(EvField::EvHost, host);
        f.load({r});
        f.engine->ArmNextEvent();
        f.advanceTo(hm(16, 0));
        // Performed means the action's call plus the two saves (3); skipped means just the saves
        // (2).
        QCOMPARE(f.log.calls.size(), performed ? 3 : 2);
        // Every row moves the record forward, whether or not it was performed here.
        QCOMPARE(f.table.at(0).date(EvField::EvDate), kToday.addDays(1));
    }

    void shutdownSavesBeforeTheRequest_data()
    {
        QTest::addColumn<int>("shutType");
        QTest::addColumn<QStringList>("requests");
        // Kinds 0 to 3 map to the four power requests; 7 maps to none and only the saves appear.
        QTest::newRow("shutdown") << 0 << QStringList{u"Power:Shutdown"_s};
        QTest::newRow("logoff") << 1 << QStringList{u"Power:Logoff"_s};
        QTest::newRow("power off") << 2 << QStringList{u"Power:PowerOff"_s};
        QTest::newRow("reboot") << 3 << QStringList{u"Power:Reboot"_s};
        QTest::newRow("unknown kind: no request") << 7 << QStringList();
    }
    void shutdownSavesBeforeTheRequest()
    {
        QFETCH(int, shutType);
        QFETCH(QStringList, requests);
        EngineFixture f(kToday, hm(15, 0));
        EventRecord r = daily(makeEvent(u"Bed"_s, EvShutdown));
        r.setNumber(EvField::EvShutType, shutType);
        f.load({r});
        f.engine->ArmNextEvent();
        f.advanceTo(hm(16, 0));
        // Both saves come before any power request, so the moved record is on disk before the
        // machine goes down.
        const QStringList expected = QStringList{u"SaveSettings"_s, u"SaveClockSettings"_s} + requests;
        QCOMPARE(f.log.calls, expected);
        // Advanced exactly once, and on disk.
        QCOMPARE(f.savedRecords().first().date(EvField::EvDate), kToday.addDays(1));
        QCOMPARE(f.table.at(0).date(EvField::EvDate), kToday.addDays(1));
    }

    // Firing never waits for a server: the record moves on at once, the next event is armed and fires at its
    // second, a second action of the same kind starts beside the first, and each outcome reaches the record when
    // its action ends (from the event loop, after which the action is gone).
    void networkActionsNeverHoldUpFiring()
    {
        EngineFixture f(kToday, hm(15, 0));
        // Mail is daily at 16:00, Mail again is a one-off at 16:01 removed on firing, and Tea is a
        // plain notification at 16:02.
        EventRecord first = daily(makeEvent(u"Mail"_s, EvCheckMail, hm(16, 0)));
        EventRecord second = makeEvent(u"Mail again"_s, EvCheckMail, hm(16, 1));
        second.setFlag(EvField::EvDelete, true);
        f.load({first, second, makeEvent(u"Tea"_s, EvNotification, hm(16, 2))});
        f.engine->ArmNextEvent();

        f.advanceTo(hm(16, 0));
        // f.actions collects one entry per network action started, and MailCheckBusy stays true
        // while any of them waits.
        QCOMPARE(f.actions.size(), 1);
        QVERIFY(f.engine->MailCheckBusy());
        QCOMPARE(f.find(u"Mail"_s)->date(EvField::EvDate), kToday.addDays(1)); // moved on at once
        // The move is already saved to disk while the server has not answered.
        QCOMPARE(f.savedRecords().first().date(EvField::EvDate), kToday.addDays(1));

        f.advanceTo(hm(16, 1));
        QCOMPARE(f.actions.size(), 2); // not skipped while the first still waits
        // The one-off is removed at firing, even though its action is still running.
        QVERIFY(!f.find(u"Mail again"_s));
        f.advanceTo(hm(16, 2));
        QVERIFY(f.log.calls.contains(u"Post:Tea - 16:02:00"_s));
        const QString tea = u"Tea: performed: shown, also sent to the desktop"_s;
        // recorded() lists the history lines in this order; each network action first appears as
        // started.
        QCOMPARE(f.recorded(), (QStringList{u"Mail: started"_s, u"Mail again: started"_s, tea}));

        // The later action ends first and with a failure, then the earlier one succeeds, so
        // outcomes arrive out of order.
        f.actions[1]->end(false, u"refused"_s);
        f.actions[0]->end(true, u"3 messages waiting"_s);
        QVERIFY(f.engine->MailCheckBusy()); // ends are taken from the event loop
        QTRY_VERIFY(!f.engine->MailCheckBusy());
        // Each outcome replaces its own started line in place, and Tea's line is untouched.
        QCOMPARE(f.recorded(),
                 (QStringList{u"Mail: performed: 3 messages waiting"_s, u"Mail again: failed: refused"_s, tea}));
        // The failure is reported once; the success is not.
        QCOMPARE(f.log.calls.filter(u"Report:"_s), QStringList{u"Post:Report: Mail again: refused"_s});
        // The guarded pointers become null once the ended actions have been deleted from the event
        // loop.
        QTRY_VERIFY(f.actions[0].isNull() && f.actions[1].isNull());
        // Mail again is gone and Tea is a past one-off, so tomorrow's Mail is what stays armed.
        QCOMPARE(f.engine->armedEvent().Line, u"Mail - 16:00:00"_s); // armed for tomorrow
    }

    void firedRecordIsFoundByIdentityAfterEdits()
    {
        EngineFixture f(kToday, hm(15, 0));
        f.table.setOrder(u"ANameIndex"_s);
        EventRecord tea = daily(makeEvent(u"Tea"_s, EvNotification));
        f.load({tea, simpleRecord(u"Zoo"_s, kToday.addDays(9), 0)});
        f.engine->ArmNextEvent();
        // Under name order Tea is at position 0 when armed.
        QCOMPARE(f.engine->armedEvent().Position, 0);
        // While a dialog is open, a new event sorts in front of Tea and the order changes.
        f.table.append();
        f.table.buffer().setText(EvField::EvName, u"Apple"_s);
        f.table.post();
        f.table.setOrder(u"DNameIndex"_s);
        f.advanceTo(hm(16, 0));
        QCOMPARE(f.find(u"Tea"_s)->date(EvField::EvDate), kToday.addDays(1));
        // Apple got only a name, so its date stays the zero date; a move applied by position would
        // have dated it tomorrow.
        QCOMPARE(f.find(u"Apple"_s)->date(EvField::EvDate), EventFields::zeroDate());
        QCOMPARE(f.find(u"Zoo"_s)->date(EvField::EvDate), kToday.addDays(9));
    }

    void firedRecordDeletedMeanwhileIsLeftAlone()
    {
        EngineFixture f(kToday, hm(15, 0));
        f.load({daily(makeEvent(u"Tea"_s, EvNotification)), simpleRecord(u"Keep"_s, kToday.addDays(1), 0)});
        f.engine->ArmNextEvent();
        // Selects the first row and deletes it, the way an open dialog would, before Tea falls
        // due.
        f.table.first();
        f.table.deleteRecord(); // the user removed Tea in the open dialog
        f.advanceTo(hm(16, 0));
        // Firing finds no Tea and changes nothing else: only Keep remains, with its own date.
        QCOMPARE(f.names(), QStringList{u"Keep"_s});
        QCOMPARE(f.table.at(0).date(EvField::EvDate), kToday.addDays(1));
    }

    void deletionTellsAnOpenEditor()
    {
        EngineFixture f(kToday, hm(15, 0));
        EventRecord tea = makeEvent(u"Tea"_s, EvNotification);
        tea.setFlag(EvField::EvDelete, true);
        // Tea is a one-off deleted on firing; Next is tomorrow's only event.
        f.load({tea, simpleRecord(u"Next"_s, kToday.addDays(1), 0)});
        QSignalSpy deleted(f.engine.get(), &EventEngine::eventDeleted);
        f.engine->ArmNextEvent();
        f.advanceTo(hm(16, 0));
        // The deletion signal fires once, and the table's current record has moved to Next.
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(f.table.current().text(EvField::EvName), u"Next"_s);
    }
};

QTEST_GUILESS_MAIN(TestFiring)
#include "test_firing.moc"
