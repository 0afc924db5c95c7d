// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

namespace {
const QDate kToday(2026, 5, 9);

// Builds a startup-message record dated at midnight of the given day, today by default.
EventRecord message(const QString& name, QDate date = kToday)
{
    EventRecord r = simpleRecord(name, date, 0);
    r.setNumber(EvField::EvType, EvStartupMessage);
    return r;
}

// Takes the record by value and returns it with the interval flag on and the window's begin and
// end times set.
EventRecord windowed(EventRecord r, int begin, int end)
{
    r.setFlag(EvField::EvInterval, true);
    r.setTime(EvField::EvIntBTime, begin);
    r.setTime(EvField::EvIntETime, end);
    return r;
}
} // namespace

class TestStartupMessages : public QObject
{
    Q_OBJECT
private slots:
    // Each row is checked against the whole log. The sound is logged once, after the first post,
    // however many messages are shown; with Show off, only the sound remains. At 09:00, a window
    // ending at 09:00 and one starting at 09:00 both count. A message from yesterday, an inactive
    // one and a record of another type give an empty log, sound included. So does a window whose
    // end comes before its begin.
    void whatIsShown_data()
    {
        QTest::addColumn<QList<EventRecord>>("records");
        QTest::addColumn<int>("now");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QStringList>("expected");
        const QList<EventRecord> two = {message(u"One"_s), message(u"Two"_s)};
        QTest::newRow("two today, one sound")
            << two << hm(8, 0) << true << true << QStringList{u"Post:One"_s, u"Sound:"_s, u"Post:Two"_s};
        QTest::newRow("no window, sound only") << two << hm(8, 0) << true << false << QStringList{u"Sound:"_s};
        QTest::newRow("window not yet open") << QList<EventRecord>{windowed(message(u"W"_s), hm(9, 0), hm(12, 0))}
                                             << hm(8, 30) << true << true << QStringList();
        QTest::newRow("inside the window, both ends included")
            << QList<EventRecord>{windowed(message(u"A"_s), hm(9, 0), hm(12, 0)),
                                  windowed(message(u"B"_s), hm(8, 0), hm(9, 0))}
            << hm(9, 0) << false << true << QStringList{u"Post:A"_s, u"Post:B"_s};
        QTest::newRow("yesterday, inactive, other types")
            << QList<EventRecord>{message(u"Old"_s, kToday.addDays(-1)),
                                  [] {
                                      EventRecord r = message(u"Off"_s);
                                      r.setFlag(EvField::EvInactive, true);
                                      return r;
                                  }(),
                                  simpleRecord(u"Note"_s, kToday, 0)}
            << hm(8, 0) << true << true << QStringList();
        QTest::newRow("end before begin never shows")
            << QList<EventRecord>{windowed(message(u"X"_s), hm(12, 0), hm(9, 0))} << hm(10, 0) << true << true
            << QStringList();
    }
    void whatIsShown()
    {
        QFETCH(QList<EventRecord>, records);
        QFETCH(int, now);
        QFETCH(bool, sound);
        QFETCH(bool, show);
        QFETCH(QStringList, expected);
        EngineFixture f(kToday, now);
        f.settings.Sound = sound;
        f.settings.Show = show;
        f.settings.SoundFile = u"/s/startup.wav"_s;
        f.table.setOrder(u"ANameIndex"_s);
        f.load(records);
        f.engine->ProcessStartupMessages();
        QCOMPARE(f.log.calls, expected);
    }

    // At 13:00, Passed is a daily message whose 09:00 to 12:00 window has closed, so it is not
    // shown but still moves to tomorrow. Once is shown and deleted. Daily is shown and moves to
    // tomorrow. Stays, neither recurring nor deletable, is shown and kept. After is not a message
    // and is left untouched, so five rows become four.
    void shownOrPassedMessagesAreFinished()
    {
        EngineFixture f(kToday, hm(13, 0));
        EventRecord passed = windowed(message(u"Passed"_s), hm(9, 0), hm(12, 0));
        passed.setFlag(EvField::EvRec, true);
        passed.setNumber(EvField::EvRecDays, 1);
        EventRecord once = message(u"Once"_s);
        once.setFlag(EvField::EvDelete, true);
        EventRecord daily = message(u"Daily"_s);
        daily.setFlag(EvField::EvRec, true);
        daily.setNumber(EvField::EvRecDays, 1);
        EventRecord stays = message(u"Stays"_s);
        f.table.setOrder(u"ADateIndex"_s);
        f.load({passed, once, daily, stays, simpleRecord(u"After"_s, kToday, 0)});
        f.engine->ProcessStartupMessages();
        QCOMPARE(f.log.calls.filter(u"Post:"_s), (QStringList{u"Post:Once"_s, u"Post:Daily"_s, u"Post:Stays"_s}));
        QCOMPARE(f.find(u"Passed"_s)->date(EvField::EvDate), kToday.addDays(1));
        QCOMPARE(f.find(u"Daily"_s)->date(EvField::EvDate), kToday.addDays(1));
        QVERIFY(!f.find(u"Once"_s));
        QCOMPARE(f.find(u"Stays"_s)->date(EvField::EvDate), kToday);
        QCOMPARE(f.table.recordCount(), 4);
        // Saved: a second start today does not show the advanced ones again.
        const QList<EventRecord> saved = f.savedRecords();
        EngineFixture again(kToday, hm(13, 30));
        again.load(saved);
        again.engine->ProcessStartupMessages();
        QCOMPARE(again.log.calls.filter(u"Post:"_s), QStringList{u"Post:Stays"_s});
    }

    // Every message deletes itself once shown. All four are posted, so removing the current row
    // does not make the walk skip the row after it. The table ends empty, and nothing is left in
    // what is saved.
    void deletingDoesNotSkipTheNextRecord()
    {
        EngineFixture f(kToday, hm(8, 0));
        f.table.setOrder(u"ANameIndex"_s);
        QList<EventRecord> records;
        for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s}) {
            EventRecord r = message(name);
            r.setFlag(EvField::EvDelete, true);
            records << r;
        }
        f.load(records);
        f.settings.Sound = false;
        f.engine->ProcessStartupMessages();
        QCOMPARE(f.log.calls, (QStringList{u"Post:a"_s, u"Post:b"_s, u"Post:c"_s, u"Post:d"_s}));
        QVERIFY(f.table.isEmpty());
        QCOMPARE(f.table.recordCount(), 0);
        QCOMPARE(f.savedRecords().size(), 0);
    }

    // Disable stops scheduled events but still lets startup messages show.
    void disabledEngineStillShowsThem()
    {
        EngineFixture f(kToday, hm(8, 0));
        f.settings.Disable = true;
        f.settings.Sound = false;
        f.load({message(u"Hello"_s)});
        f.engine->ProcessStartupMessages();
        QCOMPARE(f.log.calls, QStringList{u"Post:Hello"_s});
    }

    // Plain is shown but neither advanced nor deleted, so there is nothing to write and no event
    // file appears.
    void nothingAdvancedNothingSaved()
    {
        EngineFixture f(kToday, hm(8, 0));
        f.load({message(u"Plain"_s)});
        f.engine->ProcessStartupMessages();
        QVERIFY(!QFile::exists(f.store->eventFilePath()));
    }
};

QTEST_GUILESS_MAIN(TestStartupMessages)
#include "test_startup_messages.moc"
