// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

namespace {
// Builds the same record as simpleRecord but with EvType set; it is used here for startup
// messages, mail messages and launches.
EventRecord typed(const QString& name, QDate date, int msecs, int type)
{
    EventRecord r = simpleRecord(name, date, msecs);
    r.setNumber(EvField::EvType, type);
    return r;
}
// Every fixture in this file starts its clock on this day, so "past" and "later" in the rows are
// measured from it.
const QDate kToday(2026, 5, 9);
} // namespace

class TestScheduler : public QObject
{
    Q_OBJECT
private slots:
    // These are three tables in which ArmNextEvent finds nothing: an empty one, one with only an
    // inactive record and a startup message, and one with only past events. "gone" is due at
    // 15:00, the fixture's own time, so an event due at the very moment of arming counts as past.
    void nothingToArm_data()
    {
        QTest::addColumn<QList<EventRecord>>("records");
        QTest::newRow("empty table") << QList<EventRecord>{};
        EventRecord inactive = simpleRecord(u"off"_s, kToday.addDays(1), 0);
        inactive.setFlag(EvField::EvInactive, true);
        QTest::newRow("only inactive and startup messages")
            << QList<EventRecord>{inactive, typed(u"hello"_s, kToday.addDays(1), 0, EvStartupMessage)};
        QTest::newRow("only past events") << QList<EventRecord>{
            simpleRecord(u"gone"_s, kToday, hm(15, 0)), simpleRecord(u"older"_s, kToday.addDays(-1), hm(18, 0))};
    }
    void nothingToArm()
    {
        QFETCH(QList<EventRecord>, records);
        EngineFixture f(kToday, hm(15, 0));
        // The alarm is enabled first, so the check shows that ArmNextEvent turns it off when
        // nothing is due.
        f.alarm.setEnabled(true);
        f.load(records);
        f.engine->ArmNextEvent();
        QVERIFY(!f.alarm.isEnabled());
    }

    // Past, at 14:59:59, is one second before the clock, so Tea at 16:00 is the earliest future
    // event. The armed event carries its line, due date and time, custom sound and row position,
    // and the alarm is set to 16:00:00.
    void armsTheEarliestFutureEvent()
    {
        EngineFixture f(kToday, hm(15, 0));
        EventRecord tea = simpleRecord(u"Tea"_s, kToday, hm(16, 0));
        tea.setText(EvField::EvCS, u"/sounds/kettle.wav"_s);
        f.table.setOrder(u"ANameIndex"_s);
        f.load({simpleRecord(u"Later"_s, kToday.addDays(1), hm(9, 0)), tea,
                simpleRecord(u"Past"_s, kToday, hm(14, 59, 59)), simpleRecord(u"Evening"_s, kToday, hm(20, 0))});
        f.engine->ArmNextEvent();
        const ArmedEvent& a = f.engine->armedEvent();
        QCOMPARE(a.Line, u"Tea - 16:00:00"_s);
        QCOMPARE(a.DueDate, kToday);
        QCOMPARE(a.DueTime, hm(16, 0));
        QCOMPARE(a.CustomSound, u"/sounds/kettle.wav"_s);
        QCOMPARE(a.Position, 3); // Evening, Later, Past, Tea
        QVERIFY(f.alarm.isEnabled());
        QCOMPARE(f.alarm.alarmTime(), QTime(16, 0, 0));
    }

    // The cursor is on b, whose due time is changed in the edit buffer but not posted.
    // ArmNextEvent posts the edit, arms b at 16:00 ahead of a at 17:00, and leaves the cursor on
    // b.
    void armingKeepsTheCursorAndPostsAnEdit()
    {
        EngineFixture f(kToday, hm(15, 0));
        f.load({simpleRecord(u"a"_s, kToday, hm(17, 0)), simpleRecord(u"b"_s, kToday, hm(18, 0))});
        f.table.moveTo(1);
        f.table.buffer().setTime(EvField::EvTime, hm(16, 0)); // an unposted edit in an open dialog
        f.engine->ArmNextEvent();
        QCOMPARE(f.engine->armedEvent().Line, u"b - 16:00:00"_s);
        QCOMPARE(f.table.current().text(EvField::EvName), u"b"_s);
    }

    // Type fields come only from the fields of the record's own type and are not carried over. m2
    // is armed with its own body and an empty MailTo, not m1's address. The launch's Target comes
    // from EvPath, and its EvURL is never taken.
    void typeFieldsAreTakenOnlyFromTheirType()
    {
        EngineFixture f(kToday, hm(15, 0));
        EventRecord mail1 = typed(u"m1"_s, kToday, hm(16, 0), EvMailMessage);
        mail1.setText(EvField::EvMMBody, u"first body"_s);
        mail1.setText(EvField::EvMMAddress, u"a@example.org"_s);
        EventRecord mail2 = typed(u"m2"_s, kToday, hm(17, 0), EvMailMessage);
        mail2.setText(EvField::EvMMBody, u"second body"_s);
        EventRecord launch = typed(u"l"_s, kToday, hm(18, 0), EvLaunch);
        launch.setText(EvField::EvPath, u"/usr/bin/true"_s);
        launch.setText(EvField::EvURL, u"https://not.used"_s);
        f.load({mail1, mail2, launch});
        f.engine->ArmNextEvent();
        QCOMPARE(f.engine->armedEvent().MailBody, u"first body"_s);
        f.advanceTo(hm(16, 0));
        QCOMPARE(f.engine->armedEvent().MailBody, u"second body"_s);
        QCOMPARE(f.engine->armedEvent().MailTo, QString());
        f.advanceTo(hm(17, 0));
        QCOMPARE(f.engine->armedEvent().Target, u"/usr/bin/true"_s);
    }

    // The alarm works by time of day, so the clock passes 18:00 on each of the three earlier days
    // and nothing is performed. Only on the event's own day does 18:00 bring the post, and the log
    // also gets a Sound: entry.
    void eventOnALaterDayFiresOnlyOnItsDay()
    {
        EngineFixture f(kToday, hm(15, 0));
        f.load({simpleRecord(u"Trip"_s, kToday.addDays(3), hm(18, 0))});
        f.engine->ArmNextEvent();
        for (int day = 0; day < 3; ++day) {
            f.advanceTo(kToday.addDays(day), hm(0, 0, 1)); // the alarm's check at midnight
            f.advanceTo(kToday.addDays(day), hm(18, 0));
            QVERIFY2(f.log.calls.isEmpty(), qPrintable(f.log.calls.join(u", ")));
        }
        f.advanceTo(kToday.addDays(3), hm(0, 0, 1));
        f.advanceTo(kToday.addDays(3), hm(18, 0, 1));
        QCOMPARE(f.log.calls.first(), u"Post:Trip - 18:00:00"_s);
        QVERIFY(f.log.calls.contains(u"Sound:"_s));
    }

    // The event is due at 00:00 tomorrow. Nothing happens through 23:59:59, and the check at
    // 00:00:00.300 the next day performs it.
    void eventAtMidnightFiresAtTheFirstCheckAfterIt()
    {
        EngineFixture f(kToday, hm(23, 0));
        f.settings.Sound = false;
        f.load({simpleRecord(u"New day"_s, kToday.addDays(1), 0)});
        f.engine->ArmNextEvent();
        f.advanceTo(hm(23, 59, 59));
        QVERIFY(f.log.calls.isEmpty());
        f.advanceTo(kToday.addDays(1), 300);
        QCOMPARE(f.log.calls.first(), u"Post:New day - 00:00:00"_s);
    }

    // alpha and beta share 16:00, so both go into dueEvents on arming. gamma, one second later, is
    // left for the next arming, which follows once the two are performed.
    void eventsDueAtTheSameMomentAreAllPerformed()
    {
        EngineFixture f(kToday, hm(15, 0));
        f.settings.Sound = false;
        f.table.setOrder(u"DNameIndex"_s);
        f.load({simpleRecord(u"alpha"_s, kToday, hm(16, 0)), simpleRecord(u"beta"_s, kToday, hm(16, 0)),
                simpleRecord(u"gamma"_s, kToday, hm(16, 0, 1))});
        f.engine->ArmNextEvent();
        QCOMPARE(f.engine->dueEvents().size(), 2);
        f.advanceTo(hm(16, 0));
        const QStringList posts = f.log.calls.filter(u"Post:"_s);
        // In the table's stored order (as `nudgel --list` prints it), whatever order the list is sorted in.
        QCOMPARE(posts, (QStringList{u"Post:alpha - 16:00:00"_s, u"Post:beta - 16:00:00"_s}));
        QCOMPARE(f.engine->armedEvent().Line, u"gamma - 16:00:01"_s);
    }

    // Tea carries the delete flag, so the checks also show that while Disable is set nothing is
    // deleted and no event file is written.
    void disabledEnginePerformsNothing()
    {
        EngineFixture f(kToday, hm(15, 0));
        EventRecord r = simpleRecord(u"Tea"_s, kToday, hm(16, 0));
        r.setFlag(EvField::EvDelete, true);
        f.load({r, simpleRecord(u"Later"_s, kToday, hm(17, 0))});
        f.engine->ArmNextEvent();
        f.settings.Disable = true;
        f.advanceTo(hm(16, 0));
        QVERIFY(f.log.calls.isEmpty());
        QCOMPARE(f.names().size(), 2);
        QVERIFY(!QFile::exists(f.store->eventFilePath()));
        // Arming while disabled leaves the alarm as it was.
        f.engine->ArmNextEvent();
        QCOMPARE(f.alarm.alarmTime(), QTime(16, 0));
        // Enabling arms the next event; the missed one is never performed, but listed.
        f.settings.Disable = false;
        // The spy is attached before re-arming, so it counts the missed signal raised by that
        // call; the signal's first argument is the list of missed events.
        QSignalSpy missed(f.engine.get(), &EventEngine::missed);
        f.engine->ArmNextEvent();
        QCOMPARE(missed.count(), 1);
        QCOMPARE(missed.first().first().value<QList<MissedEvent>>().first().record.text(EvField::EvName), u"Tea"_s);
        QCOMPARE(f.alarm.alarmTime(), QTime(17, 0));
        f.advanceTo(hm(17, 0));
        QCOMPARE(f.log.calls.filter(u"Post:"_s), QStringList{u"Post:Later - 17:00:00"_s});
        // Tea is still in the table although its delete flag is set: a missed event is reported
        // but not finished.
        QVERIFY(f.find(u"Tea"_s));
    }

    void eventInTheSkippedHourFiresAfterTheGap()
    {
        // 29 March 2026: clocks in Berlin go from 02:00 to 03:00.
        EngineFixture f(QDate(2026, 3, 28), hm(22, 0));
        f.settings.Sound = false;
        // Gap is written for 02:30 on the day when the hour from 02:00 to 03:00 does not exist. It
        // is posted at the 03:00 check, and its line keeps the written time.
        f.load({simpleRecord(u"Gap"_s, QDate(2026, 3, 29), hm(2, 30))});
        f.engine->ArmNextEvent();
        f.advanceTo(QDate(2026, 3, 29), hm(0, 0, 1));
        f.advanceTo(QDate(2026, 3, 29), hm(3, 0));
        QCOMPARE(f.log.calls.filter(u"Post:"_s), QStringList{u"Post:Gap - 02:30:00"_s});
    }

    // Everything written into the gap falls due with what is written at its end, in the table's order, and what
    // follows keeps its own time.
    void eventsInTheSkippedHourFireTogetherAtItsEnd()
    {
        EngineFixture f(QDate(2026, 3, 28), hm(22, 0));
        f.settings.Sound = false;
        // The name order makes A, B and C post in that order, although A is written later than B.
        f.table.setOrder(u"ANameIndex"_s);
        f.load({simpleRecord(u"A late in the gap"_s, QDate(2026, 3, 29), hm(2, 45)),
                simpleRecord(u"B early in the gap"_s, QDate(2026, 3, 29), hm(2, 15)),
                simpleRecord(u"C at its end"_s, QDate(2026, 3, 29), hm(3, 0)),
                simpleRecord(u"D after it"_s, QDate(2026, 3, 29), hm(3, 5))});
        f.engine->ArmNextEvent();
        f.advanceTo(QDate(2026, 3, 29), hm(0, 0, 1));
        f.advanceTo(QDate(2026, 3, 29), hm(3, 0));
        QCOMPARE(f.log.calls.filter(u"Post:"_s),
                 (QStringList{u"Post:A late in the gap - 02:45:00"_s, u"Post:B early in the gap - 02:15:00"_s,
                              u"Post:C at its end - 03:00:00"_s}));
        // D, at 03:05, fires on its own at its own time and brings the post count to four.
        f.advanceTo(QDate(2026, 3, 29), hm(3, 5));
        QCOMPARE(f.log.calls.filter(u"Post:"_s).size(), 4);
        QCOMPARE(f.log.calls.filter(u"Post:"_s).last(), u"Post:D after it - 03:05:00"_s);
    }
};

QTEST_GUILESS_MAIN(TestScheduler)
#include "test_scheduler.moc"
