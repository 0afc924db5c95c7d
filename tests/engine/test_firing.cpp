#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

namespace {
const QDate kToday(2026, 5, 9);

EventRecord makeEvent(const QString& name, int type, int msecs = hm(16, 0))
{
    EventRecord r = simpleRecord(name, kToday, msecs);
    r.setNumber(EvField::EvType, type);
    return r;
}

EventRecord daily(EventRecord r)
{
    r.setFlag(EvField::EvRec, true);
    r.setNumber(EvField::EvRecDays, 1);
    return r;
}
} // namespace

class TestFiring : public QObject
{
    Q_OBJECT
private slots:
    void notificationSoundAndLine_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("customSound");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("both, custom sound first")
            << true << true << u"/s/tea.wav"_s << QStringList{u"Sound:/s/tea.wav"_s, u"Post:Tea - 16:00:00"_s};
        QTest::newRow("no custom sound: default")
            << true << true << QString() << QStringList{u"Sound:"_s, u"Post:Tea - 16:00:00"_s};
        QTest::newRow("line only") << false << true << u"/s/tea.wav"_s << QStringList{u"Post:Tea - 16:00:00"_s};
        QTest::newRow("sound only") << true << false << u"/s/tea.wav"_s << QStringList{u"Sound:/s/tea.wav"_s};
        QTest::newRow("neither") << false << false << QString() << QStringList();
    }
    void notificationSoundAndLine()
    {
        QFETCH(bool, sound);
        QFETCH(bool, show);
        QFETCH(QString, customSound);
        QFETCH(QStringList, expected);
        EngineFixture f(kToday, hm(15, 0));
        f.settings.Sound = sound;
        f.settings.Show = show;
        EventRecord tea = makeEvent(u"Tea"_s, EvNotification);
        tea.setText(EvField::EvCS, customSound);
        f.load({tea});
        f.engine->ArmNextEvent();
        f.advanceTo(hm(16, 0, 0) + 120);
        // The action, then the saves in their order; the event file is written between them.
        QCOMPARE(f.log.calls, (expected + QStringList{u"SaveSettings"_s, u"SaveClockSettings"_s}));
        QCOMPARE(f.savedRecords().size(), 1);
        QVERIFY(!f.alarm.isEnabled()); // the one-off stays in the past and is not armed again
        QVERIFY(*f.find(u"Tea"_s) == tea);
    }

    void postFiringStepIsSaved_data()
    {
        QTest::addColumn<bool>("recurring");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QStringList>("savedNames");
        QTest::addColumn<QDate>("teaDate");
        QTest::newRow("one-off, delete on completion") << false << true << QStringList{u"Other"_s} << QDate();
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
        f.table.setOrder(u"ANameIndex"_s);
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
        QCOMPARE(f.engine->armedEvent().Line, recurring ? u"Tea - 16:00:00"_s : u"Other - 00:00:00"_s);
        QCOMPARE(f.engine->armedEvent().DueDate, recurring ? teaDate : kToday.addDays(5));
    }

    void openActions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("launch") << int(EvLaunch) << u"/usr/bin/editor"_s << true
                                << QStringList{u"Open:/usr/bin/editor|--new \"a b\""_s};
        QTest::newRow("launch, empty path") << int(EvLaunch) << QString() << true << QStringList();
        QTest::newRow("url") << int(EvOpenUrl) << u"https://example.org"_s << true
                             << QStringList{u"Url:https://example.org"_s};
        QTest::newRow("url, no browser") << int(EvOpenUrl) << u"https://example.org"_s << false << QStringList();
        QTest::newRow("url, empty") << int(EvOpenUrl) << QString() << true << QStringList();
        QTest::newRow("unknown type") << 9 << u"x"_s << true << QStringList();
    }
    void openActions()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        QFETCH(bool, browser);
        QFETCH(QStringList, expected);
        EngineFixture f(kToday, hm(15, 0));
        f.opener.browser = browser;
        EventRecord r = daily(makeEvent(u"e"_s, type));
        r.setText(type == EvOpenUrl ? EvField::EvURL : EvField::EvPath, target);
        r.setText(EvField::EvParam, u"--new \"a b\""_s);
        f.load({r});
        f.engine->ArmNextEvent();
        f.advanceTo(hm(16, 0));
        QCOMPARE(f.log.calls, (expected + QStringList{u"SaveSettings"_s, u"SaveClockSettings"_s}));
        QCOMPARE(f.table.at(0).date(EvField::EvDate), kToday.addDays(1)); // moved on all the same
    }

    void shutdownSavesBeforeTheRequest_data()
    {
        QTest::addColumn<int>("shutType");
        QTest::addColumn<QStringList>("requests");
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
        const QStringList expected = QStringList{u"SaveSettings"_s, u"SaveClockSettings"_s} + requests;
        QCOMPARE(f.log.calls, expected);
        // Advanced exactly once, and on disk.
        QCOMPARE(f.savedRecords().first().date(EvField::EvDate), kToday.addDays(1));
        QCOMPARE(f.table.at(0).date(EvField::EvDate), kToday.addDays(1));
    }

    void networkActionFinishesTheRecordWhenItEnds()
    {
        EngineFixture f(kToday, hm(15, 0));
        FakeAction check(f.log, u"Check"_s);
        f.engine->setAction(EvCheckMail, &check);
        EventRecord first = daily(makeEvent(u"Mail"_s, EvCheckMail, hm(16, 0)));
        EventRecord second = makeEvent(u"Mail again"_s, EvCheckMail, hm(16, 1));
        second.setFlag(EvField::EvDelete, true);
        f.load({first, second, makeEvent(u"Tea"_s, EvNotification, hm(16, 2))});
        f.engine->ArmNextEvent();

        f.advanceTo(hm(16, 0));
        QCOMPARE(check.started, 1);
        QVERIFY(f.engine->MailCheckBusy());
        QCOMPARE(f.find(u"Mail"_s)->date(EvField::EvDate), kToday); // not moved on while the action runs

        // A second check while the first waits is skipped, but its record is finished as usual.
        f.advanceTo(hm(16, 1));
        QCOMPARE(check.started, 1);
        QVERIFY(!f.find(u"Mail again"_s));
        // Other events still fire meanwhile.
        f.advanceTo(hm(16, 2));
        QVERIFY(f.log.calls.contains(u"Post:Tea - 16:02:00"_s));

        f.log.calls.clear();
        check.end();
        QVERIFY(!f.engine->MailCheckBusy());
        QCOMPARE(f.find(u"Mail"_s)->date(EvField::EvDate), kToday.addDays(1));
        QCOMPARE(f.log.calls, (QStringList{u"SaveSettings"_s, u"SaveClockSettings"_s}));
        QCOMPARE(f.savedRecords().size(), 2);
        QCOMPARE(f.engine->armedEvent().Line, u"Mail - 16:00:00"_s); // armed for tomorrow
        check.end();                                                 // a stray second end changes nothing
        QCOMPARE(f.find(u"Mail"_s)->date(EvField::EvDate), kToday.addDays(1));
    }

    void firedRecordIsFoundByIdentityAfterEdits()
    {
        EngineFixture f(kToday, hm(15, 0));
        f.table.setOrder(u"ANameIndex"_s);
        EventRecord tea = daily(makeEvent(u"Tea"_s, EvNotification));
        f.load({tea, simpleRecord(u"Zoo"_s, kToday.addDays(9), 0)});
        f.engine->ArmNextEvent();
        QCOMPARE(f.engine->armedEvent().Position, 0);
        // While a dialog is open, a new event sorts in front of Tea and the order changes.
        f.table.append();
        f.table.buffer().setText(EvField::EvName, u"Apple"_s);
        f.table.post();
        f.table.setOrder(u"DNameIndex"_s);
        f.advanceTo(hm(16, 0));
        QCOMPARE(f.find(u"Tea"_s)->date(EvField::EvDate), kToday.addDays(1));
        QCOMPARE(f.find(u"Apple"_s)->date(EvField::EvDate), EventFields::zeroDate());
        QCOMPARE(f.find(u"Zoo"_s)->date(EvField::EvDate), kToday.addDays(9));
    }

    void firedRecordDeletedMeanwhileIsLeftAlone()
    {
        EngineFixture f(kToday, hm(15, 0));
        f.load({daily(makeEvent(u"Tea"_s, EvNotification)), simpleRecord(u"Keep"_s, kToday.addDays(1), 0)});
        f.engine->ArmNextEvent();
        f.table.first();
        f.table.deleteRecord(); // the user removed Tea in the open dialog
        f.advanceTo(hm(16, 0));
        QCOMPARE(f.names(), QStringList{u"Keep"_s});
        QCOMPARE(f.table.at(0).date(EvField::EvDate), kToday.addDays(1));
    }

    void deletionTellsAnOpenEditor()
    {
        EngineFixture f(kToday, hm(15, 0));
        EventRecord tea = makeEvent(u"Tea"_s, EvNotification);
        tea.setFlag(EvField::EvDelete, true);
        f.load({tea, simpleRecord(u"Next"_s, kToday.addDays(1), 0)});
        QSignalSpy deleted(f.engine.get(), &EventEngine::eventDeleted);
        f.engine->ArmNextEvent();
        f.advanceTo(hm(16, 0));
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(f.table.current().text(EvField::EvName), u"Next"_s);
    }
};

QTEST_GUILESS_MAIN(TestFiring)
#include "test_firing.moc"
