// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The program hears logind's PrepareForSleep from a mock of logind on a private system bus (started by
// tests/peers/run-with-peers.sh), and a suspend over a due time lists the event on resume instead of firing it.
#include "app/nudgel_application.h"
#include "app/program.h"
#include "engine/event_file.h"
#include "engine/missed_events.h"
#include "engine/ui/missed_events_window.h"
#include "engine/ui/notification_window.h"
#include "platform/sleep_watch_logind.h"
#include "settings/settings_io.h"
#include "tests/support/dbus_mock.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Asks the mock to send PrepareForSleep(start) as logind would.
bool emitPrepareForSleep(bool start)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                                                       u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s);
    call.setArguments(
        {u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, u"b"_s, QVariant::fromValue(QVariantList{start})});
    return QDBusConnection::systemBus().call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage;
}
} // namespace

class TestSleepWatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Never talk to a real logind.
        QVERIFY2(onPrivateTestSystemBus(), "refusing to run without the private test bus");
    }

    void prepareForSleepIsHeardBothWays()
    {
        LogindSleepWatch watch;
        QVERIFY(watch.isWatching());
        QSignalSpy sleeping(&watch, &SleepWatch::aboutToSleep);
        QSignalSpy resumed(&watch, &SleepWatch::resumed);
        QVERIFY(emitPrepareForSleep(true));
        QTRY_COMPARE(sleeping.count(), 1);
        QCOMPARE(resumed.count(), 0);
        QVERIFY(emitPrepareForSleep(false));
        QTRY_COMPARE(resumed.count(), 1);
    }

    void aSuspendOverTheDueTimeListsTheEventOnResume()
    {
        const QDate today(2026, 5, 9);
        ProgramRun run(today, 8 * 3'600'000);
        EventRecord tea = TestSupport::simpleRecord(u"Tea"_s, today, 9 * 3'600'000);
        QVERIFY(EventFile::write(run.folder + u"/nudgel.dat"_s, {tea}));
        auto program = run.start(); // its own logind watch, on the private bus
        TnudForm& nud = program->mainController();

        run.clock.set(today, 8 * 3'600'000 + 50 * 60'000);
        QVERIFY(emitPrepareForSleep(true));
        QTRY_COMPARE(TestSupport::readJson(run.settingsPath).value(u"LastSeen").toString(),
                     u"2026-05-09T08:50:00.000"_s);
        run.clock.set(today, 11 * 3'600'000); // asleep over 09:00
        QVERIFY(emitPrepareForSleep(false));
        QTRY_VERIFY(nud.missedEventsWindow() && nud.missedEventsWindow()->isVisible());
        QCOMPARE(nud.missedEvents().entries().size(), 1);
        QCOMPARE(nud.missedEvents().entries().first().record.text(EvField::EvName), u"Tea"_s);
        QVERIFY(!program->notificationWindow().isVisible());
    }
};

int main(int argc, char** argv)
{
    NudgelApplication app(argc, argv);
    TestSleepWatch test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_sleep_resume.moc"
