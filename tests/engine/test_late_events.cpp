// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The lateness rule: an occurrence that passed while the program did not watch is performed at once, once per
// event, when it is at most the event's EvLate minutes late, and listed as missed when it is later.
#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

namespace {
const QDate kToday(2026, 5, 9);
// What the record says of a notification performed with the fixture's settings (desktop notifications on).
const QString kShown = QStringLiteral(": shown, also sent to the desktop");

EventRecord lateEvent(const QString& name, int msecs, int lateMinutes)
{
    EventRecord r = simpleRecord(name, kToday, msecs);
    r.setNumber(EvField::EvLate, lateMinutes);
    r.setText(EvField::EvCS, name + u".wav"_s);
    return r;
}

// What the missed list was given: "name hh:mm xcount".
QStringList listed(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        for (const MissedEvent& m : args.at(0).value<QList<MissedEvent>>())
            out << u"%1 %2 x%3"_s
                       .arg(m.record.text(EvField::EvName),
                            QTime::fromMSecsSinceStartOfDay(m.record.time(EvField::EvTime)).toString(u"hh:mm"_s))
                       .arg(m.count);
    }
    return out;
}
} // namespace

class TestLateEvents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QList<MissedEvent>>(); }

    // The program starts at 15:00; it last watched at 14:00.
    void atStart_data()
    {
        QTest::addColumn<int>("lateBy");
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("performed");
        QTest::newRow("2 min late, no rule") << 2 << 0 << false;
        QTest::newRow("2 min late, 5 min rule") << 2 << 5 << true;
        QTest::newRow("2 min late, 30 min rule") << 2 << 30 << true;
        QTest::newRow("20 min late, no rule") << 20 << 0 << false;
        QTest::newRow("20 min late, 5 min rule") << 20 << 5 << false;
        QTest::newRow("20 min late, 30 min rule") << 20 << 30 << true;
        QTest::newRow("exactly at the rule") << 5 << 5 << true;
    }
    void atStart()
    {
        QFETCH(int, lateBy);
        QFETCH(int, rule);
        QFETCH(bool, performed);
        EngineFixture f(kToday, hm(15, 0));
        EventRecord tea = lateEvent(u"Tea"_s, hm(15, 0) - lateBy * 60'000, rule);
        tea.setFlag(EvField::EvDelete, true);
        f.load(TestSupport::withLastingIdentities({tea, lateEvent(u"Later"_s, hm(16, 0), 30)}));
        QSignalSpy missed(f.engine.get(), &EventEngine::missed);
        f.engine->setLastWatched(f.clock.utcMs() - 3'600'000);
        f.engine->CatchUp();

        if (performed) {
            QCOMPARE(f.log.calls.filter(u"Sound:"_s), QStringList{u"Sound:Tea.wav"_s});
            QCOMPARE(f.recorded(), QStringList{u"Tea: performed late"_s + kShown});
            QVERIFY(listed(missed).isEmpty());
            QVERIFY(!f.find(u"Tea"_s)); // done, so it goes as a firing would have taken it
        } else {
            QVERIFY(f.log.calls.filter(u"Sound:"_s).isEmpty());
            QCOMPARE(f.recorded(), QStringList{u"Tea: missed"_s});
            QCOMPARE(listed(missed).size(), 1);
            QVERIFY(f.find(u"Tea"_s)); // kept for Run now or Dismiss
        }
        QCOMPARE(f.engine->armedEvent().Name, u"Later"_s);
    }

    // A recurring event every ten minutes from 13:10 with a 30-minute rule; the program starts at 15:05, having
    // last watched at 13:00: 14:40, 14:50 and 15:00 are within the rule and performed once; the nine before are
    // missed.
    void severalOccurrencesArePerformedOnce()
    {
        EngineFixture f(kToday, hm(15, 5));
        EventRecord every = lateEvent(u"Stretch"_s, hm(13, 10), 30);
        every.setFlag(EvField::EvRec, true);
        every.setNumber(EvField::EvRecMinutes, 10);
        f.load(TestSupport::withLastingIdentities({every}));
        QSignalSpy missed(f.engine.get(), &EventEngine::missed);
        f.engine->setLastWatched(f.clock.utcMs() - hm(2, 5));
        f.engine->CatchUp();

        QCOMPARE(f.log.calls.filter(u"Sound:"_s).size(), 1);
        QCOMPARE(listed(missed), QStringList{u"Stretch 14:30 x9"_s});
        QCOMPARE(f.recorded(), (QStringList{u"Stretch: performed late"_s + kShown, u"Stretch: missed"_s}));
        const QList<Performance> entries = f.record->latest(10);
        QCOMPARE(entries.last().count, 3);
        QCOMPARE(entries.last().due.msecs, hm(15, 0));
        QCOMPARE(f.find(u"Stretch"_s)->time(EvField::EvTime), hm(15, 10));

        // Every occurrence is accounted for once: a second start performs and lists nothing more.
        f.log.calls.clear();
        f.engine->setLastWatched(f.clock.utcMs());
        f.engine->CatchUp();
        QVERIFY(f.log.calls.filter(u"Sound:"_s).isEmpty());
        QCOMPARE(missed.size(), 1);
    }

    // The machine sleeps over the moment while the program runs: on waking the rule decides as at a start.
    void suspendOverTheMoment_data()
    {
        QTest::addColumn<int>("asleepMinutes");
        QTest::addColumn<bool>("performed");
        QTest::newRow("wakes 2 min late") << 12 << true;
        QTest::newRow("wakes 20 min late") << 30 << false;
    }
    void suspendOverTheMoment()
    {
        QFETCH(int, asleepMinutes);
        QFETCH(bool, performed);
        EngineFixture f(kToday, hm(14, 0));
        f.load(TestSupport::withLastingIdentities({lateEvent(u"Call"_s, hm(14, 10), 5)}));
        QSignalSpy missed(f.engine.get(), &EventEngine::missed);
        f.engine->CatchUp();
        f.clock.sleep(asleepMinutes * 60'000);
        f.alarm.check(); // the engine's alarm looks at the clock after the sleep

        QCOMPARE(f.log.calls.filter(u"Sound:"_s).size(), performed ? 1 : 0);
        QCOMPARE(listed(missed).size(), performed ? 0 : 1);
        QCOMPARE(f.recorded(), QStringList{performed ? u"Call: performed late"_s + kShown : u"Call: missed"_s});
    }

    // While the program watches, the rule changes nothing: an event is performed at its moment.
    void watchedEventsAreNotLate()
    {
        EngineFixture f(kToday, hm(14, 0));
        f.load(TestSupport::withLastingIdentities({lateEvent(u"Call"_s, hm(14, 10), 5)}));
        f.engine->CatchUp();
        f.advanceTo(hm(14, 10));
        QCOMPARE(f.recorded(), QStringList{u"Call: performed"_s + kShown});
    }
};

QTEST_GUILESS_MAIN(TestLateEvents)
#include "test_late_events.moc"
