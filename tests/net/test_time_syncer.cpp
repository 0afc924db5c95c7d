// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/time_syncer.h"
#include "tests/support/fake_system_clock_setter.h"
#include "tests/net/script_testing.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

// Lets ScriptServer::Then travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(ScriptServer::Then)

using namespace ScriptTesting;

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

QByteArray bigEndian(quint32 value)
{
    // Time Protocol answers are 32-bit big-endian counts, so the scripted server sends these four
    // bytes.
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// 2026-03-05 09:04:05 UTC in seconds since 1900.
constexpr quint32 kCount = 3'981'690'245u;
} // namespace

class TestTimeSyncer : public QObject
{
    Q_OBJECT

private slots:
    void instant_data();
    void instant();
    void exchange_data();
    void exchange();
    void clockSetterRefuses();
    void unreachableServer();
    void secondSyncWhileBusyIsIgnored();
    void farOffAnswerSetsOnlyTheTimeOfDay_data();
    void farOffAnswerSetsOnlyTheTimeOfDay();
};

void TestTimeSyncer::instant_data()
{
    QTest::addColumn<quint32>("count");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("Unix epoch") << 2'208'988'800u << utc(1970, 1, 1, 0, 0, 0);
    QTest::newRow("today's era") << kCount << utc(2026, 3, 5, 9, 4, 5);
    // Counts from 0x8000'0000 up read as the era starting in 1900, so 0x8000'0000 is 1968. Counts
    // below that read as the next era, which starts right after 0xFFFF'FFFF; so 0 is 2036-02-07
    // 06:28:16, one second after the row above.
    QTest::newRow("first count of the old era read") << 0x8000'0000u << utc(1968, 1, 20, 3, 14, 8);
    QTest::newRow("last second before the wrap") << 0xFFFF'FFFFu << utc(2036, 2, 7, 6, 28, 15);
    QTest::newRow("zero after the wrap") << 0u << utc(2036, 2, 7, 6, 28, 16);
    QTest::newRow("2040, next era") << 123'010'304u << utc(2040, 1, 1, 0, 0, 0);
    QTest::newRow("last count of the next era") << 0x7FFF'FFFFu << utc(2104, 2, 26, 9, 42, 23);
}

void TestTimeSyncer::instant()
{
    QFETCH(quint32, count);
    QFETCH(QDateTime, expected);
    QCOMPARE(timeProtocolInstant(count), expected);
}

void TestTimeSyncer::exchange_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<ScriptServer::Then>("then");
    QTest::addColumn<bool>("ok");
    using Then = ScriptServer::Then;
    // The answer with the close and with the line kept open must both succeed; short, long, text,
    // endless and empty answers must fail.
    QTest::newRow("four bytes, then close") << bigEndian(kCount) << Then::Close << true;
    QTest::newRow("four bytes, line kept open") << bigEndian(kCount) << Then::Nothing << true;
    QTest::newRow("three bytes, then close") << bigEndian(kCount).left(3) << Then::Close << false;
    QTest::newRow("five bytes") << bigEndian(kCount) + 'x' << Then::Close << false;
    QTest::newRow("daytime text instead") << QByteArray("15 DEC 2026 03:57:15 UTC\r\n") << Then::Close << false;
    QTest::newRow("endless stream") << QByteArray() << Then::Flood << false;
    QTest::newRow("closed without a word") << QByteArray() << Then::Close << false;
    QTest::newRow("silent") << QByteArray() << Then::Nothing << false;
}

void TestTimeSyncer::exchange()
{
    QFETCH(QByteArray, answer);
    QFETCH(ScriptServer::Then, then);
    QFETCH(bool, ok);

    ScriptServer server;
    server.greeting = {answer, then};
    QVERIFY(server.start());

    FakeSystemClockSetter clock;
    TimeSyncer syncer(clock);
    // The local clock is fixed 4 min 5 s before the server's instant, close enough that the answer
    // is taken whole and not cut down to the time of day.
    syncer.setLocalClock([] { return utc(2026, 3, 5, 9, 0, 0); });
    QSignalSpy spy(&syncer, &TimeSyncer::finished);
    syncer.sync({u"127.0.0.1"_s, server.port(), kShortTimeoutMs});
    QVERIFY(spy.wait(kPromptMs));
    QCOMPARE(spy.first().first().toBool(), ok);
    QCOMPARE(clock.instants.size(), ok ? 1 : 0);
    if (ok) {
        // The server's instant, plus the time the answer waited for the close; never earlier.
        const QDateTime expected = utc(2026, 3, 5, 9, 4, 5);
        QVERIFY2(clock.instants.first() >= expected && clock.instants.first() < expected.addSecs(5),
                 qPrintable(clock.instants.first().toString(Qt::ISODateWithMs)));
        QCOMPARE(clock.instants.first().timeSpec(), Qt::UTC);
    }
    // After `finished` the syncer must be ready again in every row.
    QVERIFY(!syncer.isBusy());
}

void TestTimeSyncer::clockSetterRefuses()
{
    ScriptServer server;
    server.greeting = {bigEndian(kCount), ScriptServer::Then::Close};
    QVERIFY(server.start());
    FakeSystemClockSetter clock;
    // The setter still records the instant it was asked to set, so `instants` has one entry while
    // the result is false.
    clock.accept = false;
    TimeSyncer syncer(clock);
    QSignalSpy spy(&syncer, &TimeSyncer::finished);
    syncer.sync({u"127.0.0.1"_s, server.port(), kShortTimeoutMs});
    QVERIFY(spy.wait(kPromptMs));
    QCOMPARE(spy.first().first().toBool(), false);
    QCOMPARE(clock.instants.size(), 1);
}

void TestTimeSyncer::unreachableServer()
{
    // Starts and closes a server to get a local port that nothing listens on.
    ScriptServer closed;
    QVERIFY(closed.start());
    const quint16 port = closed.port();
    closed.close();
    FakeSystemClockSetter clock;
    TimeSyncer syncer(clock);
    QSignalSpy spy(&syncer, &TimeSyncer::finished);
    // The 60 s timeout is far above kPromptMs, so passing the wait shows the refused connection
    // ends the sync, not the timeout.
    syncer.sync({u"127.0.0.1"_s, port, 60'000});
    QVERIFY(spy.wait(kPromptMs));
    QCOMPARE(spy.first().first().toBool(), false);
    QVERIFY(clock.instants.isEmpty());
}

void TestTimeSyncer::secondSyncWhileBusyIsIgnored()
{
    ScriptServer server;
    server.greeting = {bigEndian(kCount), ScriptServer::Then::Close};
    QVERIFY(server.start());
    FakeSystemClockSetter clock;
    TimeSyncer syncer(clock);
    QSignalSpy spy(&syncer, &TimeSyncer::finished);
    syncer.sync({u"127.0.0.1"_s, server.port(), kShortTimeoutMs});
    // The second call comes while the first is still running and must be dropped, not queued.
    syncer.sync({u"127.0.0.1"_s, server.port(), kShortTimeoutMs});
    QVERIFY(spy.wait(kPromptMs));
    // Waits a further two short timeouts so a late second run would have time to show up in the
    // counts below.
    QTest::qWait(2 * kShortTimeoutMs);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(clock.instants.size(), 1);
    // One connection proves the second call never reached the server.
    QCOMPARE(server.connections, 1);
}

QTEST_GUILESS_MAIN(TestTimeSyncer)
#include "test_time_syncer.moc"

void TestTimeSyncer::farOffAnswerSetsOnlyTheTimeOfDay_data()
{
    QTest::addColumn<quint32>("count");
    QTest::addColumn<QDateTime>("expected");
    // The local clock reads 2026-12-15 12:00 UTC (13:00 in Berlin).
    QTest::newRow("zero (2036-02-07 06:28:16)") << 0u << utc(2026, 12, 15, 6, 28, 16);
    QTest::newRow("all ones (2036-02-07 06:28:15)") << 0xFFFF'FFFFu << utc(2026, 12, 15, 6, 28, 15);
    // The 2019 answer keeps only 20:00, eight hours ahead of the 12:00 local clock.
    QTest::newRow("2019-02-02 20:00") << 3'758'126'400u << utc(2026, 12, 15, 20, 0, 0);
    // The expected instant is 30 minutes after the 11:30 local clock set for this row, so it is
    // taken whole, year included.
    QTest::newRow("within the hour: taken as it is") << 3'974'788'800u << utc(2025, 12, 15, 12, 0, 0);
}

void TestTimeSyncer::farOffAnswerSetsOnlyTheTimeOfDay()
{
    QFETCH(quint32, count);
    QFETCH(QDateTime, expected);
    ScriptServer server;
    server.greeting = {bigEndian(count), ScriptServer::Then::Close};
    QVERIFY(server.start());
    FakeSystemClockSetter clock;
    TimeSyncer syncer(clock);
    // The 2025 row needs a local clock near its own instant; the other rows use 2026-12-15 12:00.
    const QDateTime local = expected.date().year() == 2025 ? utc(2025, 12, 15, 11, 30, 0) : utc(2026, 12, 15, 12, 0, 0);
    syncer.setLocalClock([local] { return local; });
    QSignalSpy spy(&syncer, &TimeSyncer::finished);
    syncer.sync({u"127.0.0.1"_s, server.port(), kShortTimeoutMs});
    QVERIFY(spy.wait(kPromptMs));
    QCOMPARE(clock.instants.size(), 1);
    // The set instant may run up to 5 s past the expected one, for the time the exchange took, but
    // never before it.
    const qint64 off = expected.msecsTo(clock.instants.first());
    QVERIFY2(off >= 0 && off < 5000, qPrintable(clock.instants.first().toString(Qt::ISODateWithMs)));
}
