// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The time client against xinetd's built-in Time Protocol service and its misbehaving cousins
// (started by tests/peers/run-with-peers.sh).
#include "net/time_syncer.h"
#include "tests/support/fake_system_clock_setter.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTimePeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sync_data();
    void sync();
};

void TestTimePeer::initTestCase()
{
    // Only TIME_PORT is checked; each row's own port is checked through the sync result.
    QVERIFY2(qEnvironmentVariableIntValue("TIME_PORT") > 0, "run through tests/peers/run-with-peers.sh time");
}

void TestTimePeer::sync_data()
{
    QTest::addColumn<QByteArray>("portVariable");
    QTest::addColumn<bool>("ok");
    QTest::newRow("time service") << QByteArray("TIME_PORT") << true;
    // Each service below answers unlike a time server, as the row names say, and each must end in
    // failure without setting the clock.
    QTest::newRow("daytime: text instead") << QByteArray("DAYTIME_PORT") << false;
    QTest::newRow("chargen: endless stream") << QByteArray("CHARGEN_PORT") << false;
    QTest::newRow("discard: says nothing") << QByteArray("DISCARD_PORT") << false;
}

void TestTimePeer::sync()
{
    QFETCH(QByteArray, portVariable);
    QFETCH(bool, ok);

    FakeSystemClockSetter clock;
    TimeSyncer syncer(clock);
    QSignalSpy spy(&syncer, &TimeSyncer::finished);
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // The fields are host, port and the same field the syncer tests fill with their short timeout;
    // at 1000 ms the silent discard row ends well within the 20 s wait.
    syncer.sync({u"127.0.0.1"_s, qEnvironmentVariableIntValue(portVariable.constData()), 1000});
    QVERIFY(spy.wait(20'000));
    const QDateTime after = QDateTime::currentDateTimeUtc();
    QCOMPARE(spy.first().first().toBool(), ok);
    // Exactly one clock set on success and none on failure.
    QCOMPARE(clock.instants.size(), ok ? 1 : 0);
    if (ok) {
        // The server gives whole seconds of this machine's own clock.
        const QDateTime set = clock.instants.first();
        // The 2 s margin on each side covers the server's whole seconds and the time the exchange
        // took.
        QVERIFY2(set >= before.addSecs(-2) && set <= after.addSecs(2), qPrintable(set.toString(Qt::ISODateWithMs)));
    }
}

QTEST_GUILESS_MAIN(TestTimePeer)
#include "test_time_peer.moc"
