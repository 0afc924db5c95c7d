// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The Linux clock setter and dial-up hang-up against python-dbusmock's timedated and NetworkManager on a private
// system bus, and the whole time synchronization against xinetd's time service (both started by
// tests/peers/run-with-peers.sh). Nothing here can reach the machine's own bus or clock: every connection goes to
// the private bus by address, and the direct clock setting is replaced by a recorder.
#include "net/time_syncer.h"
#include "platform/dial_up_links_linux.h"
#include "platform/system_clock_setter_linux.h"
#include "tests/support/dbus_mock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Runs TimedatedClockSetter, TimeSyncer and PppDialUpLinks against mocked services and checks both
// what they report and what the mocks recorded. Each test builds its own setter whose
// direct-setting callback appends the requested microseconds to m_direct and answers
// m_directAnswer, so a test can tell whether the fallback was used and can make it fail.
// initTestCase connects once and adds the ppp0 and ppp1 devices. init then restores a do-nothing
// SetTime and clears the recorded calls, so a replacement made by one test and the calls made by
// another never reach the next. All mock control calls go through mockCall on the mock interface.
const QString kTimedated = u"org.freedesktop.timedate1"_s;
const QString kTimedatedPath = u"/org/freedesktop/timedate1"_s;
const QString kNm = u"org.freedesktop.NetworkManager"_s;
const QString kNmPath = u"/org/freedesktop/NetworkManager"_s;
const QString kMock = u"org.freedesktop.DBus.Mock"_s;
const QString kActive = u"/org/freedesktop/NetworkManager/ActiveConnection/7"_s;

// Both fields start false. A setter that never calls back therefore shows called as false, which
// is told apart from an answer of false.
struct Outcome
{
    bool called = false;
    bool ok = false;
};
} // namespace

class TestDBusPeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void setTimeAsksTimedated();
    void refusalIsFinal_data();
    void refusalIsFinal();
    void timedatedMissingFallsBackToDirect();
    void noBusFallsBackToDirect_data();
    void noBusFallsBackToDirect();
    void syncSetsServerTimeThroughTimedated();
    void hangUp_data();
    void hangUp();

private:
    QDBusMessage mockCall(const QString& service, const QString& path, const QString& method,
                          const QVariantList& arguments);
    // The arguments of each recorded call of `method` on a mocked object.
    QList<QVariantList> recordedCalls(const QString& service, const QString& path, const QString& method);
    Outcome setClock(TimedatedClockSetter& setter, const QDateTime& instant);

    // A connection name that is never opened, so it stays unconnected until initTestCase replaces
    // it with the private bus.
    QDBusConnection m_bus{u"unset"_s};
    QList<qint64> m_direct; // what the direct setter was asked for
    // The direct setter's answer. The callback reads it at call time, so a test may set it to
    // false after building the setter. init resets it to true.
    bool m_directAnswer = true;
};

void TestDBusPeer::initTestCase()
{
    // Tests run as root: never on the machine's own system bus.
    const QString address = qEnvironmentVariable("NUDGEL_PRIVATE_SYSTEM_BUS");
    // Both variables must match because libdbus takes a default system-bus connection from
    // DBUS_SYSTEM_BUS_ADDRESS. Any such connection then also lands on the private bus.
    if (address.isEmpty() || address != qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS") ||
        !address.startsWith(u"unix:path=/tmp/dbus-peer."_s))
        QFAIL("refusing to run without the private bus of tests/peers/run-with-peers.sh dbus");
    m_bus = QDBusConnection::connectToBus(address, u"nudgel-test-private-system-bus"_s);
    QVERIFY(m_bus.isConnected());
    // The devices are added only once for the whole run. init clears recorded calls but not
    // devices, and hangUp sets each device's state again for every row.
    for (const QString& name : {u"ppp0"_s, u"ppp1"_s}) {
        const QDBusMessage added = mockCall(kNm, kNmPath, u"AddEthernetDevice"_s, {name, name, 100});
        QCOMPARE(added.type(), QDBusMessage::ReplyMessage);
    }
}

void TestDBusPeer::init()
{
    // Each test starts from a direct setter that accepts and records nothing yet. SetTime is
    // re-added because refusalIsFinal and timedatedMissingFallsBackToDirect replace it with one
    // that raises, which would otherwise refuse every later call.
    m_direct.clear();
    m_directAnswer = true;
    // timedated's own SetTime (the template's accepts and does nothing), and an empty call record.
    mockCall(kTimedated, kTimedatedPath, u"AddMethod"_s, {kTimedated, u"SetTime"_s, u"xbb"_s, QString(), QString()});
    mockCall(kTimedated, kTimedatedPath, u"ClearCalls"_s, {});
    mockCall(kNm, kNmPath, u"ClearCalls"_s, {});
}

QDBusMessage TestDBusPeer::mockCall(const QString& service, const QString& path, const QString& method,
                                    const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, kMock, method);
    call.setArguments(arguments);
    // Blocks up to 10 s for the reply. A failed call only warns, so callers that need success,
    // such as initTestCase, check the reply type themselves.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 10'000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning() << "mock call failed:" << method << reply.errorName() << reply.errorMessage();
    return reply;
}

QList<QVariantList> TestDBusPeer::recordedCalls(const QString& service, const QString& path, const QString& method)
{
    return mockMethodCalls(m_bus, service, path, method);
}

Outcome TestDBusPeer::setClock(TimedatedClockSetter& setter, const QDateTime& instant)
{
    Outcome outcome;
    // The callback only records the answer. The event loop then spins for up to 20 s, because the
    // setter may answer later from a D-Bus reply. With no answer, called stays false and the
    // caller's QVERIFY fails.
    setter.setSystemClock(instant, [&outcome](bool ok) { outcome = {true, ok}; });
    if (!QTest::qWaitFor([&outcome] { return outcome.called; }, 20'000))
        qWarning() << "no answer from the clock setter";
    return outcome;
}

void TestDBusPeer::setTimeAsksTimedated()
{
    // The comma operator first records the requested microseconds, then returns m_directAnswer as
    // the direct setter's result.
    TimedatedClockSetter setter(m_bus, [this](qint64 usec) { return m_direct.append(usec), m_directAnswer; });
    const QDateTime instant(QDate(2026, 3, 5), QTime(9, 4, 5, 250), Qt::UTC);
    const Outcome outcome = setClock(setter, instant);
    QVERIFY(outcome.called);
    QVERIFY(outcome.ok);
    // Microseconds since 1970 UTC, absolute, without a password prompt.
    const QList<QVariantList> calls = recordedCalls(kTimedated, kTimedatedPath, u"SetTime"_s);
    QCOMPARE(calls.size(), 1);
    // Worked example: 2026-03-05 09:04:05.250 UTC is 1,772,701,445,250 ms since 1970, so timedated
    // must receive 1,772,701,445,250,000 µs.
    QCOMPARE(calls.first(), (QVariantList{QVariant::fromValue(qint64(1'772'701'445'250'000)), false, false}));
    // timedated accepted the call, so the direct setter must not have been tried.
    QVERIFY(m_direct.isEmpty());
}

void TestDBusPeer::refusalIsFinal_data()
{
    QTest::addColumn<QString>("error");
    QTest::newRow("network time on") << u"org.freedesktop.timedate1.AutomaticTimeSyncEnabled"_s;
    QTest::newRow("not allowed") << u"org.freedesktop.DBus.Error.AccessDenied"_s;
    QTest::newRow("needs a password") << u"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"_s;
}

void TestDBusPeer::refusalIsFinal()
{
    QFETCH(QString, error);
    // Replaces SetTime with one that raises the row's D-Bus error name. init puts the accepting
    // one back before the next test.
    mockCall(kTimedated, kTimedatedPath, u"AddMethod"_s,
             {kTimedated, u"SetTime"_s, u"xbb"_s, QString(),
              u"raise dbus.exceptions.DBusException('refused', name='%1')"_s.arg(error)});
    TimedatedClockSetter setter(m_bus, [this](qint64 usec) { return m_direct.append(usec), m_directAnswer; });
    const Outcome outcome = setClock(setter, QDateTime::currentDateTimeUtc());
    QVERIFY(outcome.called);
    QVERIFY(!outcome.ok);
    QVERIFY2(m_direct.isEmpty(), "a refusal by the system must not be gone round");
}

void TestDBusPeer::timedatedMissingFallsBackToDirect()
{
    // What a bus without timedated answers; the mock stands in for the missing service.
    mockCall(kTimedated, kTimedatedPath, u"AddMethod"_s,
             {kTimedated, u"SetTime"_s, u"xbb"_s, QString(),
              u"raise dbus.exceptions.DBusException('gone', name='org.freedesktop.DBus.Error.ServiceUnknown')"_s});
    TimedatedClockSetter setter(m_bus, [this](qint64 usec) { return m_direct.append(usec), m_directAnswer; });
    m_directAnswer = false; // as for a process without the right to set the time
    const QDateTime instant = QDateTime::currentDateTimeUtc().addSecs(3600);
    const Outcome outcome = setClock(setter, instant);
    QVERIFY(outcome.called);
    QVERIFY(!outcome.ok);
    // The fallback receives the instant once, in microseconds at millisecond precision. Its false
    // answer becomes the outcome.
    QCOMPARE(m_direct, (QList<qint64>{instant.toMSecsSinceEpoch() * 1000}));
}

void TestDBusPeer::noBusFallsBackToDirect_data()
{
    QTest::addColumn<qint64>("offsetSecs");
    QTest::addColumn<bool>("taken");
    // 4 × 365 × 86400 + 1234 = 126,145,234 s and −7 × 365 × 86400 − 1234 = −220,753,234 s. Both
    // are far outside the 12-hour bound checked below, while 3600 s lies inside it.
    QTest::newRow("an hour ahead: taken as it is") << qint64(3600) << true;
    QTest::newRow("years ahead: only the time of day") << qint64(4) * 365 * 86400 + 1234 << false;
    QTest::newRow("years back: only the time of day") << qint64(-7) * 365 * 86400 - 1234 << false;
}

void TestDBusPeer::noBusFallsBackToDirect()
{
    QFETCH(qint64, offsetSecs);
    QFETCH(bool, taken);
    // Connecting to a socket that does not exist gives an unconnected bus, so the setter can only
    // use the direct path. m_directAnswer is true from init, so the outcome is ok.
    const QDBusConnection nowhere =
        QDBusConnection::connectToBus(u"unix:path=/nonexistent/system_bus_socket"_s, u"nudgel-test-no-bus"_s);
    QVERIFY(!nowhere.isConnected());
    TimedatedClockSetter setter(nowhere, [this](qint64 usec) { return m_direct.append(usec), m_directAnswer; });
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime instant = now.addSecs(offsetSecs);
    const Outcome outcome = setClock(setter, instant);
    QVERIFY(outcome.called);
    QVERIFY(outcome.ok);
    QCOMPARE(m_direct.size(), 1);
    const QDateTime set = QDateTime::fromMSecsSinceEpoch(m_direct.first() / 1000, Qt::UTC);
    if (taken) {
        QCOMPARE(set, instant);
    } else {
        // The clock setting that goes round the system keeps to the same bound as the synchronization.
        QVERIFY(qAbs(now.msecsTo(set)) <= 12 * 3600 * 1000 + 5000);
        QCOMPARE(set.toLocalTime().time().second(), instant.toLocalTime().time().second());
        QCOMPARE(set.toLocalTime().time().minute(), instant.toLocalTime().time().minute());
    }
}

void TestDBusPeer::syncSetsServerTimeThroughTimedated()
{
    TimedatedClockSetter setter(m_bus, [this](qint64 usec) { return m_direct.append(usec), m_directAnswer; });
    TimeSyncer syncer(setter);
    QSignalSpy spy(&syncer, &TimeSyncer::finished);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    syncer.sync({u"127.0.0.1"_s, qEnvironmentVariableIntValue("TIME_PORT"), 5000});
    QVERIFY(spy.wait(20'000));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(spy.first().first().toBool(), true);

    const QList<QVariantList> calls = recordedCalls(kTimedated, kTimedatedPath, u"SetTime"_s);
    QCOMPARE(calls.size(), 1);
    const qint64 setMs = calls.first().value(0).toLongLong() / 1000;
    // The time service runs on this machine, so the time set must fall between the clock readings
    // taken around the sync. The 2 s of slack allows for the whole-second answers of the time
    // protocol.
    QVERIFY2(setMs >= before - 2000 && setMs <= after + 2000, qPrintable(QString::number(setMs - before)));
    // The remaining SetTime arguments must be the same absolute, non-interactive pair as in
    // setTimeAsksTimedated.
    QCOMPARE(calls.first().mid(1), (QVariantList{false, false}));
    QVERIFY(m_direct.isEmpty());
}

void TestDBusPeer::hangUp_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("closed");
    QTest::newRow("NetworkManager's link") << u"ppp0"_s << true;
    QTest::newRow("link without an active connection") << u"ppp1"_s << false;
    QTest::newRow("link NetworkManager does not know") << u"ppp7"_s << false;
}

void TestDBusPeer::hangUp()
{
    QFETCH(QString, link);
    QFETCH(bool, closed);

    // ppp0 runs a connection; ppp1 is a device of NetworkManager with nothing active on it.
    mockCall(kNm, kNmPath, u"SetDeviceActive"_s, {QString(kNmPath + u"/Devices/ppp0"_s), kActive});
    mockCall(kNm, kNmPath, u"SetDeviceDisconnected"_s, {QString(kNmPath + u"/Devices/ppp1"_s)});

    // A sysfs root that does not exist, so the hang-up can rest only on what NetworkManager
    // reports.
    PppDialUpLinks links(u"/nonexistent"_s, m_bus);
    QSignalSpy spy(&links, &PppDialUpLinks::hangUpFinished);
    links.hangUp({link, 5});
    QVERIFY(spy.wait(20'000));
    // hangUpFinished carries the link name and whether a connection was closed.
    QCOMPARE(spy.first(), (QVariantList{link, closed}));

    const QList<QVariantList> deactivated = recordedCalls(kNm, kNmPath, u"DeactivateConnection"_s);
    // Only ppp0's active connection is deactivated, by its object path. For ppp1 and the unknown
    // ppp7, no DeactivateConnection call may be made at all.
    if (closed)
        QCOMPARE(deactivated, (QList<QVariantList>{{QVariant::fromValue(QDBusObjectPath(kActive))}}));
    else
        QVERIFY(deactivated.isEmpty());
}

QTEST_GUILESS_MAIN(TestDBusPeer)
#include "test_dbus_peer.moc"
