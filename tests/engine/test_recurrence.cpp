// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/recurrence.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Builds a record named r at the given date and time of day, with the EvRec flag on and the
// months, days, hours and minutes counts each stored in its own number field; every recurrence
// test here starts from it.
EventRecord recurring(QDate date, int msecs, int months, int days, int hours, int minutes)
{
    EventRecord r = TestSupport::simpleRecord(u"r"_s, date, msecs);
    r.setFlag(EvField::EvRec, true);
    r.setNumber(EvField::EvRecMonths, months);
    r.setNumber(EvField::EvRecDays, days);
    r.setNumber(EvField::EvRecHours, hours);
    r.setNumber(EvField::EvRecMinutes, minutes);
    return r;
}
} // namespace

class TestRecurrence : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a start date and time, a period as months, days, hours and minutes, and the
    // expected next occurrence; with all counts at zero the occurrence stays where it is.
    void nextOccurrence_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("time");
        QTest::addColumn<QList<int>>("period"); // months, days, hours, minutes
        QTest::addColumn<QDate>("nextDate");
        QTest::addColumn<int>("nextTime");
        QTest::newRow("all counts 0") << QDate(2026, 5, 9) << hm(10, 0) << QList<int>{0, 0, 0, 0} << QDate(2026, 5, 9)
                                      << hm(10, 0);
        // A month step that lands past the end of a shorter month is clamped to its last day, so
        // 28 or 29 February, following the leap-year rules that the next four rows check.
        QTest::newRow("31 Jan + 1 month")
            << QDate(2026, 1, 31) << 0 << QList<int>{1, 0, 0, 0} << QDate(2026, 2, 28) << 0;
        QTest::newRow("leap year") << QDate(2024, 1, 31) << 0 << QList<int>{1, 0, 0, 0} << QDate(2024, 2, 29) << 0;
        QTest::newRow("2000 is leap") << QDate(2000, 1, 31) << 0 << QList<int>{1, 0, 0, 0} << QDate(2000, 2, 29) << 0;
        QTest::newRow("1900 is not") << QDate(1900, 1, 31) << 0 << QList<int>{1, 0, 0, 0} << QDate(1900, 2, 28) << 0;
        QTest::newRow("2100 is not") << QDate(2100, 1, 31) << 0 << QList<int>{1, 0, 0, 0} << QDate(2100, 2, 28) << 0;
        // 31 Jan plus a month clamps to 28 Feb 2026, and the extra day then gives 1 Mar.
        QTest::newRow("months then days")
            << QDate(2026, 1, 31) << 0 << QList<int>{1, 1, 0, 0} << QDate(2026, 3, 1) << 0;
        QTest::newRow("30 Nov + 3 months")
            << QDate(2025, 11, 30) << 0 << QList<int>{3, 0, 0, 0} << QDate(2026, 2, 28) << 0;
        QTest::newRow("30 Nov + 3 months, leap")
            << QDate(2027, 11, 30) << 0 << QList<int>{3, 0, 0, 0} << QDate(2028, 2, 29) << 0;
        QTest::newRow("13 months") << QDate(2026, 5, 9) << 0 << QList<int>{13, 0, 0, 0} << QDate(2027, 6, 9) << 0;
        QTest::newRow("23:30 hourly") << QDate(2026, 5, 5) << hm(23, 30) << QList<int>{0, 0, 1, 0} << QDate(2026, 5, 6)
                                      << hm(0, 30);
        QTest::newRow("23:00 + 2 hours") << QDate(2026, 5, 5) << hm(23, 0) << QList<int>{0, 0, 2, 0}
                                         << QDate(2026, 5, 6) << hm(1, 0);
        QTest::newRow("36 hours") << QDate(2026, 5, 5) << hm(10, 0) << QList<int>{0, 0, 36, 0} << QDate(2026, 5, 6)
                                  << hm(22, 0);
        // 999 minutes is 16 h 39 min, so 12:00 becomes 04:39 the next day.
        QTest::newRow("999 minutes") << QDate(2026, 5, 5) << hm(12, 0) << QList<int>{0, 0, 0, 999} << QDate(2026, 5, 6)
                                     << hm(4, 39);
        QTest::newRow("milliseconds kept")
            << QDate(2026, 5, 5) << hm(12, 0) + 7 << QList<int>{0, 1, 0, 1} << QDate(2026, 5, 6) << hm(12, 1) + 7;
        // 999 months from 31 Dec 2026 is 31 Mar 2110, and 999 hours are 41 days and 15 h. 23:59
        // plus 15 h and then 16 h 39 min crosses midnight twice and ends at 07:38, hence 999 + 41
        // + 2 days.
        QTest::newRow("all at their limits") << QDate(2026, 12, 31) << hm(23, 59) << QList<int>{999, 999, 999, 999}
                                             << QDate(2110, 3, 31).addDays(999 + 41 + 2) << hm(7, 38);
        // 31 Mar less a month clamps to 28 Feb, less a day gives 27 Feb, and 01:00 less two hours
        // falls back to 23:00 on the 26th.
        QTest::newRow("negative counts from a hand-edited file")
            << QDate(2026, 3, 31) << hm(1, 0) << QList<int>{-1, -1, -2, 0} << QDate(2026, 2, 26) << hm(23, 0);
    }
    // NextOccurrence gives the day as a day number, so EventFields::fromDayNumber turns it back
    // into a QDate before the comparison.
    void nextOccurrence()
    {
        QFETCH(QDate, date);
        QFETCH(int, time);
        QFETCH(QList<int>, period);
        QFETCH(QDate, nextDate);
        QFETCH(int, nextTime);
        const Occurrence next = NextOccurrence(recurring(date, time, period[0], period[1], period[2], period[3]));
        QCOMPARE(EventFields::fromDayNumber(next.day), nextDate);
        QCOMPARE(next.msecs, nextTime);
    }

    // The fired record is dated 9 May 2026 and repeats daily, so its next time is 10 May at the
    // row's time. A one-off follows only its delete flag. An allowed recurrence moves on even when
    // the delete flag is set. A finish date refuses any next time later than the start of that
    // day, so 09:00 on the finish day is refused and 00:00 is allowed. A refused recurrence is
    // then deleted or left alone according to the delete flag. An unset finish date that is in use
    // leaves the record unchanged.
    void finishFiredEvent_data()
    {
        QTest::addColumn<bool>("rec");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<int>("time");
        QTest::addColumn<QDate>("finish"); // invalid: no finish date
        QTest::addColumn<bool>("useFinish");
        QTest::addColumn<QString>("outcome"); // deleted, unchanged or the new date and time
        QTest::newRow("one-off, delete") << false << true << hm(9, 0) << QDate() << false << u"deleted"_s;
        QTest::newRow("one-off, keep") << false << false << hm(9, 0) << QDate() << false << u"unchanged"_s;
        QTest::newRow("daily") << true << false << hm(9, 0) << QDate() << false << u"2026-05-10 09:00"_s;
        QTest::newRow("daily, delete, finish allows")
            << true << true << hm(9, 0) << QDate(2026, 5, 11) << true << u"2026-05-10 09:00"_s;
        QTest::newRow("finish date refuses")
            << true << false << hm(9, 0) << QDate(2026, 5, 10) << true << u"unchanged"_s;
        QTest::newRow("finish date refuses, delete")
            << true << true << hm(9, 0) << QDate(2026, 5, 10) << true << u"deleted"_s;
        QTest::newRow("midnight may land on the finish date")
            << true << false << 0 << QDate(2026, 5, 10) << true << u"2026-05-10 00:00"_s;
        QTest::newRow("finish date never set") << true << false << hm(9, 0) << QDate() << true << u"unchanged"_s;
        QTest::newRow("finish date set but unused")
            << true << false << hm(9, 0) << QDate(2026, 1, 1) << false << u"2026-05-10 09:00"_s;
    }
    // FinishFiredEvent works on the row under the table's cursor, so first() puts the cursor on r.
    // post() then writes any pending edit back, so the checks below read the table itself.
    void finishFiredEvent()
    {
        QFETCH(bool, rec);
        QFETCH(bool, remove);
        QFETCH(int, time);
        QFETCH(QDate, finish);
        QFETCH(bool, useFinish);
        QFETCH(QString, outcome);
        EngineFixture f;
        EventRecord r = recurring(QDate(2026, 5, 9), time, 0, 1, 0, 0);
        r.setFlag(EvField::EvRec, rec);
        r.setFlag(EvField::EvDelete, remove);
        r.setFlag(EvField::EVRecUseFinDate, useFinish);
        r.setDate(EvField::EvRecFinDate, finish);
        // A second record lets the checks tell that only r was deleted or moved, and that two rows
        // remain otherwise.
        const EventRecord other = TestSupport::simpleRecord(u"s"_s, QDate(2026, 1, 1), 0);
        f.load({r, other});
        f.table.first();
        f.engine->FinishFiredEvent();
        f.table.post();
        if (outcome == u"deleted") {
            QCOMPARE(f.names(), QStringList{u"s"_s});
            QCOMPARE(f.table.recordCount(), 1);
            QCOMPARE(f.savedRecords().size(), 1); // a deletion saves at once
        } else if (outcome == u"unchanged") {
            // The whole record is compared with the one loaded, so no field, flags included, may
            // change.
            QVERIFY(*f.find(u"r"_s) == r);
        } else {
            const EventRecord* after = f.find(u"r"_s);
            QCOMPARE(after->date(EvField::EvDate).toString(Qt::ISODate) + u' ' +
                         QTime::fromMSecsSinceStartOfDay(after->time(EvField::EvTime)).toString(u"HH:mm"_s),
                     outcome);
            QCOMPARE(f.table.recordCount(), 2);
        }
    }

    // A monthly record from 31 Jan fires three times. Each step starts from the stored date,
    // already clamped to 28 Feb, so March and April stay on the 28th and never go back to the
    // 31st.
    void clampedDayIsWhatMovesOn()
    {
        EngineFixture f;
        f.load({recurring(QDate(2026, 1, 31), hm(8, 0), 1, 0, 0, 0)});
        QStringList dates;
        for (int i = 0; i < 3; ++i) {
            f.table.first();
            f.engine->FinishFiredEvent();
            f.table.post();
            dates << f.table.at(0).date(EvField::EvDate).toString(Qt::ISODate);
        }
        QCOMPARE(dates, (QStringList{u"2026-02-28"_s, u"2026-03-28"_s, u"2026-04-28"_s}));
    }
};

QTEST_GUILESS_MAIN(TestRecurrence)
#include "test_recurrence.moc"
