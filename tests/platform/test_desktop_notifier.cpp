// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// DesktopNotifier against python-dbusmock's notification service, started by the test on the private bus of
// tests/peers/dbus-peer.sh (the notifier takes whatever bus it is given; the real one is the session bus).
#include "platform/desktop_notifier.h"
#include "tests/support/dbus_mock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString kService = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;

QDBusConnection bus()
{
    return QDBusConnection::systemBus();
}

// The actions of every Notify call the mock recorded, in order.
QList<QStringList> notifiedActions()
{
    QList<QStringList> out;
    for (const QVariantList& args : mockMethodCalls(bus(), kService, kPath, u"Notify"_s))
        out << qdbus_cast<QStringList>(args.value(5));
    return out;
}

// The service's signal `name` about notification `id`, as the user's answer sends it.
void emitSignal(const QString& name, uint id, const QString& text)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s);
    call.setArguments({u"org.freedesktop.Notifications"_s, name, u"us"_s, QVariant::fromValue(QVariantList{id, text})});
    const QDBusMessage reply = bus().call(call, QDBus::Block, 3000);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

void emitActionInvoked(uint id, const QString& key)
{
    emitSignal(u"ActionInvoked"_s, id, key);
}
} // namespace

class TestDesktopNotifier : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(onPrivateTestSystemBus(), "refusing to run without the private test bus");
        QVERIFY(bus().isConnected());
    }

    void cleanup()
    {
        if (m_mock.state() != QProcess::NotRunning) {
            m_mock.terminate();
            m_mock.waitForFinished(5000);
        }
    }

    void actionsOnlyWhereTheServiceShowsThem_data()
    {
        QTest::addColumn<QString>("capabilities");
        QTest::addColumn<bool>("offered");
        QTest::newRow("service with actions") << u"body actions"_s << true;
        QTest::newRow("service without actions") << u"body body-markup"_s << false;
    }
    void actionsOnlyWhereTheServiceShowsThem()
    {
        QFETCH(QString, capabilities);
        QFETCH(bool, offered);
        startMock(capabilities);
        DesktopNotifier notifier(bus(), u"Nudgel!"_s, u"nudgel"_s);
        QSignalSpy posted(&notifier, &DesktopNotifier::posted);
        QSignalSpy chosen(&notifier, &DesktopNotifier::actionChosen);
        // Two at once, before the capabilities are known: both wait for the answer, neither is lost.
        notifier.notify(u"Tea"_s, u"Tea - 16:00:00"_s, {u"snooze"_s, u"Snooze"_s}, u"tea"_s);
        notifier.notify(u"Call"_s, u"Call - 16:00:00"_s, {u"snooze"_s, u"Snooze"_s}, u"call"_s);
        QTRY_COMPARE(posted.size(), 2);
        QCOMPARE(notifier.offersActions(), offered);
        const QStringList expected = offered ? QStringList{u"snooze"_s, u"Snooze"_s} : QStringList();
        QCOMPARE(notifiedActions(), (QList<QStringList>{expected, expected}));

        // The user picks "Snooze" on the second one: its tag comes back, once.
        const uint secondId = posted.at(1).at(0).toUInt();
        emitActionInvoked(secondId, u"snooze"_s);
        emitActionInvoked(secondId, u"snooze"_s);
        if (offered) {
            QTRY_COMPARE(chosen.size(), 1);
            QCOMPARE(chosen.at(0).at(0).toString(), u"call"_s);
            QCOMPARE(chosen.at(0).at(1).toString(), u"snooze"_s);
        }
        QTest::qWait(100);
        QCOMPARE(chosen.size(), offered ? 1 : 0);
    }

    // A critical notification stays on the screen; the activation token the service sends with the user's choice
    // comes with the action, and only with the one it was sent for.
    void criticalWithActivationToken()
    {
        startMock(u"body actions"_s);
        DesktopNotifier notifier(bus(), u"Nudgel!"_s, u"nudgel"_s);
        QSignalSpy posted(&notifier, &DesktopNotifier::posted);
        QSignalSpy chosen(&notifier, &DesktopNotifier::actionChosen);
        const QStringList actions{u"default"_s, u"Show"_s, u"show"_s, u"Show"_s};
        notifier.notify(u"Walk"_s, u"Walk - 16:00:00"_s, actions, u"walk"_s, DesktopNotifier::Urgency::Critical);
        notifier.notify(u"Tea"_s, u"Tea - 16:00:00"_s, actions, u"tea"_s);
        QTRY_COMPARE(posted.size(), 2);
        const QList<QVariantList> calls = mockMethodCalls(bus(), kService, kPath, u"Notify"_s);
        QCOMPARE(calls.size(), 2);
        const QVariantMap critical = qdbus_cast<QVariantMap>(calls.at(0).value(6));
        QCOMPARE(critical.value(u"urgency"_s).metaType(), QMetaType::fromType<uchar>());
        QCOMPARE(critical.value(u"urgency"_s).toInt(), 2);
        QVERIFY(!qdbus_cast<QVariantMap>(calls.at(1).value(6)).contains(u"urgency"_s));

        const uint walk = posted.at(0).at(0).toUInt();
        const uint tea = posted.at(1).at(0).toUInt();
        emitSignal(u"ActivationToken"_s, walk, u"token-for-walk"_s);
        emitActionInvoked(walk, u"show"_s);
        QTRY_COMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0), (QVariantList{u"walk"_s, u"show"_s, u"token-for-walk"_s}));
        // A token for one notification is not handed to another's action.
        emitSignal(u"ActivationToken"_s, walk, u"stale"_s);
        emitActionInvoked(tea, u"default"_s);
        QTRY_COMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(1), (QVariantList{u"tea"_s, u"default"_s, QString()}));
    }

    void withoutServiceNothingIsPosted()
    {
        DesktopNotifier notifier(bus(), u"Nudgel!"_s, u"nudgel"_s);
        QSignalSpy posted(&notifier, &DesktopNotifier::posted);
        notifier.notify(u"Tea"_s, u"Tea - 16:00:00"_s, {u"snooze"_s, u"Snooze"_s}, u"tea"_s);
        QTest::qWait(300);
        QVERIFY(posted.isEmpty());
        QVERIFY(!notifier.offersActions());
    }

private:
    void startMock(const QString& capabilities)
    {
        const QString parameters = u"{\"capabilities\": \"%1\"}"_s.arg(capabilities);
        m_mock.start(u"/usr/bin/python3"_s,
                     {u"-m"_s, u"dbusmock"_s, u"--system"_s, u"-t"_s, u"notification_daemon"_s, u"-p"_s, parameters});
        QVERIFY(m_mock.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(bus().interface()->isServiceRegistered(kService), 10000);
    }

    QProcess m_mock;
};

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "test_desktop_notifier.moc"
