// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Moving a recurring event on past the time it was not watched: the result must be exactly what firing at
// every occurrence would have left, however many periods were missed.
#include "engine/recurrence.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A wall-clock date and time that turns into the Occurrence (day number, milliseconds) that
// MoveOnPast takes.
struct Moment
{
    QDate date;
    int msecs = 0;
    Occurrence occurrence() const { return {EventFields::dayNumber(date), msecs}; }
};

// The firing's own rule, one period at a time: what the computed move-on must agree with.
MoveOnResult byFiring(const EventRecord& record, Occurrence now, Occurrence since)
{
    // The result starts with the due occurrence itself counted as passed. It is counted as missed
    // only when it is strictly after `since`.
    MoveOnResult r;
    Occurrence current{record.day(EvField::EvDate), record.time(EvField::EvTime)};
    r.passed = 1;
    r.missed = current > since ? 1 : 0;
    r.lastPassed = current;
    for (;;) {
        // Each step goes from the previous occurrence, not from the first due date, so a month
        // clamped to a shorter month stays clamped.
        const Occurrence next = NextOccurrence({current}, RecurrencePeriod::of(record));
        // The finish date allows occurrences up to its midnight inclusive. The check comes before
        // the one against now, so a step past both ends as Finished, keeping the last occurrence
        // that was allowed.
        if (record.flag(EvField::EVRecUseFinDate) && next > Occurrence{record.day(EvField::EvRecFinDate), 0}) {
            r.fate = MoveOnResult::Fate::Finished;
            r.at = current;
            return r;
        }
        // Only a step strictly after now stops the loop, so an occurrence exactly at now counts as
        // passed.
        if (next > now) {
            r.fate = MoveOnResult::Fate::Moved;
            r.at = next;
            return r;
        }
        current = next;
        ++r.passed;
        r.missed += current > since ? 1 : 0;
        r.lastPassed = current;
    }
}

// Formats an Occurrence as "yyyy-MM-dd HH:mm", the shape of the expected `at` column.
QString text(Occurrence o)
{
    return EventFields::fromDayNumber(o.day).toString(u"yyyy-MM-dd"_s) + u' ' +
           QTime::fromMSecsSinceStartOfDay(o.msecs).toString(u"HH:mm"_s);
}
} // namespace

class TestMoveOn : public QObject
{
    Q_OBJECT
private slots:
    void movesOnLikeTheFiring_data()
    {
        QTest::addColumn<QDateTime>("due");
        QTest::addColumn<QList<int>>("period"); // months, days, hours, minutes
        QTest::addColumn<QDate>("finish");      // invalid: no finish date
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("since");
        QTest::addColumn<QString>("fate"); // moved / finished
        QTest::addColumn<QString>("at");   // the new due moment, or the last occurrence kept
        QTest::addColumn<qint64>("passed");
        QTest::addColumn<qint64>("missed");

        // Builds a wall-clock moment from year, month, day, hour and minute.
        const auto at = [](int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); };
        // A `since` before every due date, so missed always equals passed in the rows that use it.
        const QDateTime longAgo = at(2000, 1, 1, 0, 0);

        QTest::newRow("minutes, one period")
            << at(2026, 5, 9, 9, 0) << QList<int>{0, 0, 0, 1} << QDate() << at(2026, 5, 9, 9, 0) << longAgo
            << u"moved"_s << u"2026-05-09 09:01"_s << qint64(1) << qint64(1);
        // A year of minutes: 365 days × 1440 = 525600 steps. Passed counts both ends (525601), but
        // the due occurrence equals `since`, so missed is 525600.
        QTest::newRow("minutes, a year") << at(2025, 5, 9, 9, 0) << QList<int>{0, 0, 0, 1} << QDate()
                                         << at(2026, 5, 9, 9, 0) << at(2025, 5, 9, 9, 0) << u"moved"_s
                                         << u"2026-05-09 09:01"_s << qint64(525'601) << qint64(525'600);
        // Every 7 minutes from 09:00: 09:00 + 10 × 7 = 10:10 equals now and counts, giving 11
        // occurrences. The next is 10:17.
        QTest::newRow("now exactly on an occurrence passes it")
            << at(2026, 5, 9, 9, 0) << QList<int>{0, 0, 0, 7} << QDate() << at(2026, 5, 9, 10, 10) << longAgo
            << u"moved"_s << u"2026-05-09 10:17"_s << qint64(11) << qint64(11);
        // Five-hourly: 23:30 and 04:30 pass. Only 04:30 is after midnight, so missed is 1 and the
        // next is 09:30.
        QTest::newRow("hours across midnight")
            << at(2026, 5, 9, 23, 30) << QList<int>{0, 0, 5, 0} << QDate() << at(2026, 5, 10, 6, 0)
            << at(2026, 5, 10, 0, 0) << u"moved"_s << u"2026-05-10 09:30"_s << qint64(2) << qint64(1);
        // A 49.5-hour period: Jan 1 08:00, 3rd 09:30, 5th 11:00, 7th 12:30 and 9th 14:00 make 5.
        // The next is Jan 11 15:30.
        QTest::newRow("days and minutes")
            << at(2026, 1, 1, 8, 0) << QList<int>{0, 2, 1, 30} << QDate() << at(2026, 1, 10, 0, 0) << longAgo
            << u"moved"_s << u"2026-01-11 15:30"_s << qint64(5) << qint64(5);
        QTest::newRow("daily, one missed morning")
            << at(2026, 5, 9, 9, 0) << QList<int>{0, 1, 0, 0} << QDate() << at(2026, 5, 9, 12, 0)
            << at(2026, 5, 9, 8, 0) << u"moved"_s << u"2026-05-10 09:00"_s << qint64(1) << qint64(1);
        // May 1 to May 9 at 09:00 is 9 occurrences. Only May 9 is after the last watch at May 8
        // 20:00.
        QTest::newRow("daily, stale before the program last watched")
            << at(2026, 5, 1, 9, 0) << QList<int>{0, 1, 0, 0} << QDate() << at(2026, 5, 9, 12, 0)
            << at(2026, 5, 8, 20, 0) << u"moved"_s << u"2026-05-10 09:00"_s << qint64(9) << qint64(1);
        // Jan 31 clamps to Feb 28, then Mar 28 and Apr 28. That makes 4 occurrences, and the next
        // is May 28.
        QTest::newRow("monthly from 31 Jan clamps and stays clamped")
            << at(2026, 1, 31, 9, 0) << QList<int>{1, 0, 0, 0} << QDate() << at(2026, 5, 1, 0, 0) << longAgo
            << u"moved"_s << u"2026-05-28 09:00"_s << qint64(4) << qint64(4);
        // May 31 2025, then the 30th from June to January, then Feb 28 and the 28th through May
        // 2026. That is 13 occurrences, and the next is Jun 28.
        QTest::newRow("monthly, a year") << at(2025, 5, 31, 9, 0) << QList<int>{1, 0, 0, 0} << QDate()
                                         << at(2026, 5, 31, 9, 0) << longAgo << u"moved"_s << u"2026-06-28 09:00"_s
                                         << qint64(13) << qint64(13);
        // The month is applied first (Jan 31 → Feb 28), then the day (Mar 1). From Mar 1 it goes
        // to Apr 1 plus a day, Apr 2, which is after now.
        QTest::newRow("month plus a day drifts")
            << at(2026, 1, 31, 9, 0) << QList<int>{1, 1, 0, 0} << QDate() << at(2026, 4, 1, 0, 0) << longAgo
            << u"moved"_s << u"2026-04-02 09:00"_s << qint64(2) << qint64(2);
        // 2024-02-29, then 2025-02-28 and 2026-02-28 make 3. The 28th is kept, so the next is
        // 2027-02-28.
        QTest::newRow("yearly on a leap day")
            << at(2024, 2, 29, 9, 0) << QList<int>{12, 0, 0, 0} << QDate() << at(2026, 3, 1, 0, 0) << longAgo
            << u"moved"_s << u"2027-02-28 09:00"_s << qint64(3) << qint64(3);
        // 48 months from 2096-02-29 gives 2100-02-28, because 2100 is no leap year. The next step
        // keeps the 28th even in leap 2104.
        QTest::newRow("every four years from a leap day, 2100 is not leap")
            << at(2096, 2, 29, 9, 0) << QList<int>{48, 0, 0, 0} << QDate() << at(2100, 3, 1, 0, 0) << longAgo
            << u"moved"_s << u"2104-02-28 09:00"_s << qint64(2) << qint64(2);
        // May 8 and 9 at midnight pass. May 10 00:00 equals the finish limit and is not past it,
        // so the event moves there.
        QTest::newRow("finish date hit exactly at midnight")
            << at(2026, 5, 8, 0, 0) << QList<int>{0, 1, 0, 0} << QDate(2026, 5, 10) << at(2026, 5, 9, 1, 0) << longAgo
            << u"moved"_s << u"2026-05-10 00:00"_s << qint64(2) << qint64(2);
        // May 8 and 9 at 09:00 pass. May 10 09:00 is past the finish limit, so the event is
        // finished, keeping May 9.
        QTest::newRow("finish date refuses the step into the future")
            << at(2026, 5, 8, 9, 0) << QList<int>{0, 1, 0, 0} << QDate(2026, 5, 10) << at(2026, 5, 9, 10, 0) << longAgo
            << u"finished"_s << u"2026-05-09 09:00"_s << qint64(2) << qint64(2);
        // Hourly from Jan 1 09:00 up to Jan 3 00:00: 15 + 24 + 1 = 40 occurrences. The 12 after
        // Jan 2 12:00 are missed.
        QTest::newRow("finish date passed long ago")
            << at(2026, 1, 1, 9, 0) << QList<int>{0, 0, 1, 0} << QDate(2026, 1, 3) << at(2026, 5, 9, 10, 0)
            << at(2026, 1, 2, 12, 0) << u"finished"_s << u"2026-01-03 00:00"_s << qint64(40) << qint64(12);
        // The first step is already past the finish, so only the due occurrence counts and it is
        // kept.
        QTest::newRow("finish date before the due day")
            << at(2026, 5, 8, 9, 0) << QList<int>{0, 1, 0, 0} << QDate(2026, 5, 1) << at(2026, 5, 9, 10, 0) << longAgo
            << u"finished"_s << u"2026-05-08 09:00"_s << qint64(1) << qint64(1);
        // Jan 31, Feb 28 and Mar 28 pass. Apr 28 is past the Apr 1 finish, so the event finishes
        // at Mar 28.
        QTest::newRow("monthly finish date passed")
            << at(2026, 1, 31, 9, 0) << QList<int>{1, 0, 0, 0} << QDate(2026, 4, 1) << at(2026, 6, 1, 0, 0) << longAgo
            << u"finished"_s << u"2026-03-28 09:00"_s << qint64(3) << qint64(3);
        // A zero period is left unchanged, yet the due occurrence still counts once as passed and
        // missed.
        QTest::newRow("all counts 0 never reach the future")
            << at(2026, 5, 8, 9, 0) << QList<int>{0, 0, 0, 0} << QDate() << at(2026, 5, 9, 10, 0) << longAgo
            << u"unchanged"_s << u"2026-05-08 09:00"_s << qint64(1) << qint64(1);
        // Dates and times are wall-clock readings, so the moving on is the same in every time zone: a change of
        // daylight saving time (Berlin: 29 Mar and 25 Oct 2026; New York: 8 Mar and 1 Nov 2026) moves nothing.
        QTest::newRow("Berlin spring forward, daily keeps its hour")
            << at(2026, 3, 27, 9, 0) << QList<int>{0, 1, 0, 0} << QDate() << at(2026, 3, 30, 8, 0) << longAgo
            << u"moved"_s << u"2026-03-30 09:00"_s << qint64(3) << qint64(3);
        // Hourly steps land on the wall-clock readings 00:30, 01:30 and 02:30 even though 02:30
        // doesn't exist in Berlin that night.
        QTest::newRow("Berlin spring forward, hourly steps through the skipped hour")
            << at(2026, 3, 29, 0, 30) << QList<int>{0, 0, 1, 0} << QDate() << at(2026, 3, 29, 3, 10) << longAgo
            << u"moved"_s << u"2026-03-29 03:30"_s << qint64(3) << qint64(3);
        // 00:00, 01:30 and 03:00 pass, and the next is 04:30.
        QTest::newRow("Berlin fall back, every 90 minutes")
            << at(2026, 10, 25, 0, 0) << QList<int>{0, 0, 1, 30} << QDate() << at(2026, 10, 25, 4, 0) << longAgo
            << u"moved"_s << u"2026-10-25 04:30"_s << qint64(3) << qint64(3);
        // Mar 7, 8 and 9 at 02:30 pass, and the next is Mar 10.
        QTest::newRow("New York spring forward, daily at 02:30")
            << at(2026, 3, 7, 2, 30) << QList<int>{0, 1, 0, 0} << QDate() << at(2026, 3, 9, 12, 0) << longAgo
            << u"moved"_s << u"2026-03-10 02:30"_s << qint64(3) << qint64(3);
        // Oct 25, Nov 1 and Nov 8 (exactly now) pass, and the next is Nov 15.
        QTest::newRow("New York fall back, weekly")
            << at(2026, 10, 25, 1, 30) << QList<int>{0, 7, 0, 0} << QDate() << at(2026, 11, 8, 1, 30) << longAgo
            << u"moved"_s << u"2026-11-15 01:30"_s << qint64(3) << qint64(3);
    }
    void movesOnLikeTheFiring()
    {
        QFETCH(QDateTime, due);
        QFETCH(QList<int>, period);
        QFETCH(QDate, finish);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, since);
        QFETCH(QString, fate);
        QFETCH(QString, at);
        QFETCH(qint64, passed);
        QFETCH(qint64, missed);
        EventRecord r = TestSupport::simpleRecord(u"r"_s, due.date(), due.time().msecsSinceStartOfDay());
        r.setFlag(EvField::EvRec, true);
        r.setNumber(EvField::EvRecMonths, period[0]);
        r.setNumber(EvField::EvRecDays, period[1]);
        r.setNumber(EvField::EvRecHours, period[2]);
        r.setNumber(EvField::EvRecMinutes, period[3]);
        // An invalid finish date turns the finish flag off, so rows without a finish date recur
        // without end.
        r.setFlag(EvField::EVRecUseFinDate, finish.isValid());
        r.setDate(EvField::EvRecFinDate, finish);
        const Occurrence nowAt = Moment{now.date(), now.time().msecsSinceStartOfDay()}.occurrence();
        const Occurrence sinceAt = Moment{since.date(), since.time().msecsSinceStartOfDay()}.occurrence();

        const MoveOnResult got = MoveOnPast(r, nowAt, sinceAt);
        // Indexed by the enum's value, so the order here must follow Unchanged, Moved, Finished.
        const QString fates[] = {u"unchanged"_s, u"moved"_s, u"finished"_s};
        QCOMPARE(fates[int(got.fate)], fate);
        QCOMPARE(text(got.at), at);
        QCOMPARE(got.passed, passed);
        QCOMPARE(got.missed, missed);

        if (got.fate != MoveOnResult::Fate::Unchanged) { // the firing would never get past an unchanged one
            const MoveOnResult firing = byFiring(r, nowAt, sinceAt);
            QCOMPARE(got.fate, firing.fate);
            QCOMPARE(got.at, firing.at);
            QCOMPARE(got.passed, firing.passed);
            QCOMPARE(got.missed, firing.missed);
            QCOMPARE(got.lastPassed, firing.lastPassed);
        }
    }

    void leavesFutureAndOneOffEventsAlone()
    {
        EventRecord future = TestSupport::simpleRecord(u"f"_s, QDate(2026, 5, 10), hm(9, 0));
        future.setFlag(EvField::EvRec, true);
        future.setNumber(EvField::EvRecDays, 1);
        const Occurrence now{EventFields::dayNumber(QDate(2026, 5, 9)), hm(12, 0)};
        // Due tomorrow, the event has nothing past to move, so nothing counts as passed.
        QCOMPARE(MoveOnPast(future, now, now).fate, MoveOnResult::Fate::Unchanged);
        QCOMPARE(MoveOnPast(future, now, now).passed, 0);
        const EventRecord oneOff = TestSupport::simpleRecord(u"o"_s, QDate(2026, 5, 1), hm(9, 0));
        // A one-off event is never moved, even though its time has passed.
        QCOMPARE(MoveOnPast(oneOff, now, now).fate, MoveOnResult::Fate::Unchanged);
    }
};

QTEST_GUILESS_MAIN(TestMoveOn)
#include "test_move_on.moc"
