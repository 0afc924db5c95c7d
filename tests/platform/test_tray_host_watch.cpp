// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// TrayHostWatch against a StatusNotifierWatcher of the test's own, on the private bus of tests/peers/dbus-peer.sh
// (the watch takes whatever bus it is given; the real one is the session bus). No window system here, so the
// StatusNotifierItem host is the only notification area there can be.
#include "platform/tray_host_watch.h"
#include "tests/support/dbus_mock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A panel's watcher, as Plasma, XFCE or waybar run it: whether a host (the panel itself) is registered.
class FakeWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
public:
    bool hostRegistered() const { return host; }
    bool host = true;

signals:
    void StatusNotifierHostRegistered();
};

// A watcher on a connection of its own, as another program on the bus.
class Panel
{
public:
    explicit Panel(bool host) : m_bus(QDBusConnection::connectToBus(QDBusConnection::SystemBus, u"panel"_s))
    {
        m_watcher.host = host;
        m_bus.registerObject(u"/StatusNotifierWatcher"_s, &m_watcher,
                             QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals);
    }
    ~Panel()
    {
        m_bus.unregisterService(u"org.kde.StatusNotifierWatcher"_s);
        QDBusConnection::disconnectFromBus(u"panel"_s);
    }
    bool start() { return m_bus.registerService(u"org.kde.StatusNotifierWatcher"_s); }
    void stop() { m_bus.unregisterService(u"org.kde.StatusNotifierWatcher"_s); }
    void registerHost()
    {
        m_watcher.host = true;
        emit m_watcher.StatusNotifierHostRegistered();
    }

private:
    QDBusConnection m_bus;
    FakeWatcher m_watcher;
};

QDBusConnection bus()
{
    return QDBusConnection::systemBus();
}
} // namespace

class TestTrayHostWatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(onPrivateTestSystemBus(), "refusing to run without the private test bus"); }

    void panelUpBeforeTheProgram()
    {
        Panel panel(true);
        QVERIFY(panel.start());
        TrayHostWatch watch(bus());
        QSignalSpy changed(&watch, &TrayHostWatch::hostChanged);
        QCOMPARE(watch.host(), TrayHostWatch::Host::None); // nothing is asked before start
        watch.start();
        QTRY_COMPARE(watch.host(), TrayHostWatch::Host::StatusNotifier);
        QCOMPARE(changed.size(), 1);
    }

    // The login race: the panel comes after the program, and its host may register after its watcher.
    void panelThatComesLate()
    {
        TrayHostWatch watch(bus());
        QSignalSpy changed(&watch, &TrayHostWatch::hostChanged);
        watch.start();
        QTest::qWait(200);
        QCOMPARE(watch.host(), TrayHostWatch::Host::None);
        QVERIFY(changed.isEmpty());

        Panel panel(false);
        QVERIFY(panel.start());
        QTest::qWait(200);
        QCOMPARE(watch.host(), TrayHostWatch::Host::None); // a watcher without a host shows no icons
        panel.registerHost();
        QTRY_COMPARE(watch.host(), TrayHostWatch::Host::StatusNotifier);

        panel.stop();
        QTRY_COMPARE(watch.host(), TrayHostWatch::Host::None);
        QCOMPARE(changed.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestTrayHostWatch)
#include "test_tray_host_watch.moc"
