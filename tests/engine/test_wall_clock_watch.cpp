// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/wall_clock_watch.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestWallClockWatch : public QObject
{
    Q_OBJECT
private slots:
    void detectsJumps_data();
    void detectsJumps();
    void systemReportsChanges();
};

// Each sample is "wall,steady" in milliseconds; `jumps` holds one character per sample: 'j' for a reported jump.
void TestWallClockWatch::detectsJumps_data()
{
    QTest::addColumn<QStringList>("samples");
    QTest::addColumn<QString>("jumps");
    QTest::newRow("clock runs on") << QStringList{u"1000000,0"_s, u"1060000,60000"_s, u"1120000,120000"_s} << u"..."_s;
    QTest::newRow("small drift is no jump")
        << QStringList{u"1000000,0"_s, u"1061500,60000"_s, u"1120000,120000"_s} << u"..."_s;
    QTest::newRow("set forward an hour") << QStringList{u"1000000,0"_s, u"4660000,60000"_s, u"4720000,120000"_s}
                                         << u".j."_s;
    QTest::newRow("set back five seconds") << QStringList{u"1000000,0"_s, u"1055000,60000"_s} << u".j"_s;
    QTest::newRow("slept three hours") // the steady clock stands still while the machine sleeps
        << QStringList{u"1000000,0"_s, u"11860000,60000"_s, u"11920000,120000"_s} << u".j."_s;
    QTest::newRow("first sample sets the reference only") << QStringList{u"-99999999,5"_s} << u"."_s;
}

void TestWallClockWatch::detectsJumps()
{
    QFETCH(QStringList, samples);
    QFETCH(QString, jumps);
    ClockJumpDetector detector;
    QString seen;
    for (const QString& s : samples) {
        const QStringList parts = s.split(u',');
        seen += detector.sample(parts[0].toLongLong(), parts[1].toLongLong()) ? u'j' : u'.';
    }
    QCOMPARE(seen, jumps);
}

void TestWallClockWatch::systemReportsChanges()
{
    WallClockWatch watch;
#ifdef Q_OS_LINUX
    QVERIFY(watch.isImmediate()); // the kernel's notice works, so no sampling timer runs
#else
    QVERIFY(!watch.isImmediate());
#endif
}

QTEST_GUILESS_MAIN(TestWallClockWatch)
#include "test_wall_clock_watch.moc"
