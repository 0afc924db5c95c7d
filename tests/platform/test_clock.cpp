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
        QTest::newRow("past midnight") << qint64(3000) << QDate(2026, 3, 2) << 1000;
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
        QVERIFY(qAbs(QDateTime(now.date, QTime::fromMSecsSinceStartOfDay(now.msecs)).secsTo(sys)) < 5);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "test_clock.moc"
