// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/clock.h"
#include "platform/clock_step.h"
#include "tests/support/manual_clock.h"

#include <QTest>

class TestClock : public QObject
{
    Q_OBJECT
private slots:
    void manualClockCarriesIntoTheDate_data()
    {
        QTest::addColumn<qint64>("step");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("msecs");
        QTest::newRow("same day") << qint64(1000) << QDate(2026, 3, 1) << 86'399'000;
        // The clock starts at 2026-03-01 23:59:58 (86'398'000 ms). For example, 3000 ms gives
        // 86'401'000, which carries into 03-02 at 1000 ms.
        QTest::newRow("past midnight") << qint64(3000) << QDate(2026, 3, 2) << 1000;
        // 86'398'000 - 86'399'001 = -1001, which borrows a day: 86'400'000 - 1001 = 86'398'999 on
        // 02-28, since 2026 is not a leap year.
        QTest::newRow("back over midnight") << qint64(-86'399'000 - 1) << QDate(2026, 2, 28) << 86'398'999;
        QTest::newRow("many days") << qint64(3) * 86'400'000 << QDate(2026, 3, 4) << 86'398'000;
    }
    void manualClockCarriesIntoTheDate()
    {
        QFETCH(qint64, step);
        QFETCH(QDate, date);
        QFETCH(int, msecs);
        ManualClock clock(QDate(2026, 3, 1), 86'398'000);
        clock.advance(step);
        QCOMPARE(clock.now(), (LocalTime{date, msecs}));
    }

    void realClockReadsLocalTime()
    {
        const LocalTime now = RealClock::instance().now();
        const QDateTime sys = QDateTime::currentDateTime();
        // Allows 5 s between the two readings, and between the clock's local date and time and
        // Qt's local time.
        QVERIFY(qAbs(QDateTime(now.date, QTime::fromMSecsSinceStartOfDay(now.msecs)).secsTo(sys)) < 5);
    }

    void serverTimeMovesTheClockByTwelveHoursAtMost_data()
    {
        // Local times in Europe/Berlin (UTC+1 in winter, +2 in summer).
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QDateTime>("server");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<bool>("bounded");
        const auto berlin = [](int y, int mo, int d, int h, int mi, int s = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
        };
        QTest::newRow("a few minutes off: taken whole")
            << berlin(2026, 12, 15, 12, 0) << berlin(2026, 12, 15, 12, 7) << berlin(2026, 12, 15, 12, 7) << false;
        QTest::newRow("just under 12 hours: taken whole")
            << berlin(2026, 12, 15, 12, 0) << berlin(2026, 12, 15, 23, 59) << berlin(2026, 12, 15, 23, 59) << false;
        QTest::newRow("clock behind over midnight: the date moves on")
            << berlin(2026, 12, 15, 23, 59) << berlin(2026, 12, 16, 0, 1) << berlin(2026, 12, 16, 0, 1) << false;
        // The server instant is 06:28:16 UTC, which reads 07:28:16 in Berlin's winter UTC+1. The
        // local clock moves 4 h 31 min 44 s back on its own date, and `bounded` is set.
        QTest::newRow("count 0 (2036): time of day only")
            << berlin(2026, 12, 15, 12, 0) << QDateTime(QDate(2036, 2, 7), QTime(6, 28, 16), Qt::UTC)
            << berlin(2026, 12, 15, 7, 28, 16) << true;
        // At 00:10 the nearest 23:30 is yesterday's, 40 minutes back, not today's, 23 h 20 min
        // ahead.
        QTest::newRow("years back, nearest date is yesterday")
            << berlin(2026, 12, 15, 0, 10) << berlin(2019, 2, 2, 23, 30) << berlin(2026, 12, 14, 23, 30) << true;
        QTest::newRow("years ahead, nearest date is tomorrow")
            << berlin(2026, 12, 15, 23, 50) << berlin(2030, 6, 1, 0, 20) << berlin(2026, 12, 16, 0, 20) << true;
        // The time of day matches, so the target equals the local time, but the step is still
        // flagged as bounded.
        QTest::newRow("a day off exactly: the clock stays")
            << berlin(2026, 12, 15, 12, 0) << berlin(2026, 12, 16, 12, 0) << berlin(2026, 12, 15, 12, 0) << true;
    }
    void serverTimeMovesTheClockByTwelveHoursAtMost()
    {
        QFETCH(QDateTime, local);
        QFETCH(QDateTime, server);
        QFETCH(QDateTime, expected);
        QFETCH(bool, bounded);
        const ClockStep::Target target = ClockStep::bounded(server, local);
        QCOMPARE(target.instant.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
        QCOMPARE(target.bounded, bounded);
        // Every row, bounded or not, must move the clock by at most kMaxStepMs.
        QVERIFY(qAbs(local.msecsTo(target.instant)) <= ClockStep::kMaxStepMs);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "test_clock.moc"
