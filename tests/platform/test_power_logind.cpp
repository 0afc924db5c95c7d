// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// LogindPower against a mock of logind on a private system bus (started by tests/peers/run-with-peers.sh).
#include "platform/power_logind.h"
#include "tests/support/dbus_mock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The method names and arguments the mock recorded on one object, in order.
QStringList recordedCalls(const QString& path, const QString& method)
{
    QStringList out;
    for (const QVariantList& args :
         mockMethodCalls(QDBusConnection::systemBus(), u"org.freedesktop.login1"_s, path, method)) {
        QStringList texts;
        for (const QVariant& a : args)
            texts << a.toString();
        out << method + u'(' + texts.join(u',') + u')';
    }
    return out;
}

void clearCalls()
{
    QDBusConnection::systemBus().call(QDBusMessage::createMethodCall(
        u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s, u"org.freedesktop.DBus.Mock"_s, u"ClearCalls"_s));
}
} // namespace

class TestPowerLogind : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Never talk to a real logind.
        QVERIFY2(onPrivateTestSystemBus(), "refusing to run without the private test bus");
    }

    void eachRequestReachesLogind_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("expected");
        const QString manager = u"/org/freedesktop/login1"_s;
        QTest::newRow("shutdown halts") << int(PowerRequest::Shutdown) << manager << u"Halt"_s << u"Halt(true)"_s;
        QTest::newRow("power off") << int(PowerRequest::PowerOff) << manager << u"PowerOff"_s << u"PowerOff(true)"_s;
        QTest::newRow("reboot") << int(PowerRequest::Reboot) << manager << u"Reboot"_s << u"Reboot(true)"_s;
        QTest::newRow("logoff ends the own session")
            << int(PowerRequest::Logoff) << u"/org/freedesktop/login1/session/auto"_s << u"Terminate"_s
            << u"Terminate()"_s;
    }
    void eachRequestReachesLogind()
    {
        QFETCH(int, request);
        QFETCH(QString, path);
        QFETCH(QString, method);
        QFETCH(QString, expected);
        clearCalls();
        LogindPower power;
        power.request(static_cast<PowerRequest>(request));
        // The request returns at once; the call arrives a moment later.
        QVERIFY(QTest::qWaitFor([&] { return !recordedCalls(path, method).isEmpty(); }, 5000));
        QCOMPARE(recordedCalls(path, method), QStringList{expected});
        for (const QString& other : {u"Halt"_s, u"PowerOff"_s, u"Reboot"_s}) {
            if (other != method)
                QVERIFY(recordedCalls(u"/org/freedesktop/login1"_s, other).isEmpty());
        }
    }

    // logind refuses (polkit says no): the request was sent, so it reports success; the refusal that comes back
    // later is told with logind's reason to whoever asked to hear it, is neither a warning nor a crash, and the next
    // request still goes out.
    void refusalIsTold()
    {
        QDBusMessage inject = QDBusMessage::createMethodCall(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                                                             u"org.freedesktop.DBus.Mock"_s, u"AddMethod"_s);
        inject.setArguments({u"org.freedesktop.login1.Manager"_s, u"Reboot"_s, u"b"_s, u""_s,
                             u"raise dbus.exceptions.DBusException('denied', "
                             "name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired')"_s});
        QCOMPARE(QDBusConnection::systemBus().call(inject).type(), QDBusMessage::ReplyMessage);
        clearCalls();
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        LogindPower power;
        const auto reboots = [] { return recordedCalls(u"/org/freedesktop/login1"_s, u"Reboot"_s).size(); };
        QVERIFY(power.request(PowerRequest::Reboot));
        // The mock answers calls in order: once it has told of the refused call, the refusal has come back too.
        QVERIFY(QTest::qWaitFor([&] { return reboots() == 1; }, 5000));
        QString reason;
        QVERIFY(power.requestOrTell(PowerRequest::Reboot, [&reason](const QString& why) { reason = why; }));
        QVERIFY(QTest::qWaitFor([&] { return !reason.isEmpty(); }, 5000));
        QCOMPARE(reason, u"denied (org.freedesktop.DBus.Error.InteractiveAuthorizationRequired)"_s);
        QCOMPARE(reboots(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPowerLogind)
#include "test_power_logind.moc"
