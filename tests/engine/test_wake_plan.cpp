// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Events that wake the computer, from the event table to systemd's timer units: the engine's wanted moments,
// WakePlan and SystemdWakeTimers against python-dbusmock service managers on a private session bus (the user's
// manager) and a private system bus (the system's), started by tests/peers/systemd-peer.sh.
#include "engine/wake_plan.h"
#include "platform/wake_timers_systemd.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

namespace {
const QDate kToday(2026, 5, 9); // the fixture starts at 15:00, Central European Summer Time (UTC+2)
// A lower-case identity of 36 characters, so the unit name carries it unchanged (see the
// "identity" row of unitNames) and the expected names can be built with it.
const QString kUid = u"3f0c7a52-1b9e-4c1d-9a57-0c6f2d8e4b11"_s;

// Which mock service manager a call goes to: User lives on the session bus, System on the system
// bus.
enum class Manager
{
    User,
    System
};

QDBusConnection busOf(Manager m)
{
    return m == Manager::User ? QDBusConnection::sessionBus() : QDBusConnection::systemBus();
}

// Calls a method of the mock interface on the systemd1 object of the chosen bus and blocks for at
// most 5000 ms; a failed call comes back as an error message rather than throwing, so callers that
// care check the reply type.
QDBusMessage mock(Manager m, const QString& method, const QVariantList& args = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.systemd1"_s, u"/org/freedesktop/systemd1"_s,
                                                       u"org.freedesktop.DBus.Mock"_s, method);
    call.setArguments(args);
    return busOf(m).call(call, QDBus::Block, 5000);
}

// The timers a manager holds: "name at <OnCalendar> wake=<WakeSystem> remain=<RemainAfterElapse> runs <command>".
QStringList timersOn(Manager m)
{
    QStringList out;
    const QDBusMessage reply = mock(m, u"Timers"_s);
    // The first reply argument is an array of structures; the five fields are read in the order
    // the mock packs them, so a change on one side must be made on the other too.
    const QDBusArgument timers = reply.arguments().value(0).value<QDBusArgument>();
    timers.beginArray();
    while (!timers.atEnd()) {
        QString name, calendar, command;
        bool wake = false, remain = false;
        timers.beginStructure();
        timers >> name >> calendar >> wake >> remain >> command;
        timers.endStructure();
        out << u"%1 at %2 wake=%3 remain=%4 runs %5"_s.arg(name, calendar, wake ? u"yes"_s : u"no"_s,
                                                           remain ? u"yes"_s : u"no"_s, command);
    }
    timers.endArray();
    return out;
}

// The mock's record of the calls it received, such as "start <unit>" and "stop <unit>"; comparing
// it before and after an arming shows whether any manager was asked anything.
QStringList logOf(Manager m)
{
    return mock(m, u"Log"_s).arguments().value(0).toStringList();
}

// The time string is parsed as local time and its date and time are then reused as UTC, so
// "2026-05-09 13:59" means 13:59 UTC, 1778335140 seconds since the epoch, whatever the test
// machine's zone.
QString unit(const QString& key, const QString& utc)
{
    const QDateTime at = QDateTime::fromString(utc, u"yyyy-MM-dd HH:mm"_s);
    return SystemdWakeTimers::unitName(::getuid(), key, QDateTime(at.date(), at.time(), Qt::UTC).toMSecsSinceEpoch()) +
           u".timer"_s;
}

// The line timersOn reports for one of our timers: OnCalendar in the form calendarOf gives,
// WakeSystem on, RemainAfterElapse off, and /bin/true as the command.
QString timer(const QString& key, const QString& utc)
{
    return unit(key, utc) + u" at "_s + utc + u":00 UTC wake=yes remain=no runs /bin/true"_s;
}

EventRecord wakeEvent(int msecs)
{
    // A plain record on the test day at the given time, given the shared identity and the wake
    // flag, so the plan wants a timer for it.
    EventRecord r = simpleRecord(u"Wake"_s, kToday, msecs);
    r.setText(EvField::EvUID, kUid);
    r.setFlag(EvField::EvWake, true);
    return r;
}
} // namespace

class TestWakePlan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Never place a timer with a real service manager.
        const QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray system = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        // Both addresses must be the ones the peer script exported and must lie under
        // /tmp/dbus-peer., else every test fails here before any timer call is made.
        QVERIFY2(session == qgetenv("NUDGEL_PRIVATE_SESSION_BUS") && session.contains("/tmp/dbus-peer.") &&
                     system == qgetenv("NUDGEL_PRIVATE_SYSTEM_BUS") && system.contains("/tmp/dbus-peer."),
                 "refusing to run without the private test buses");
        QVERIFY(QDBusConnection::sessionBus().isConnected() && QDBusConnection::systemBus().isConnected());
    }

    // Runs before every test function and data row: both mocks lose their timers and settings, the
    // user manager reports 257.1 again, and the state file left by the previous row is removed.
    void init()
    {
        for (Manager m : {Manager::User, Manager::System})
            QCOMPARE(mock(m, u"Reset"_s).type(), QDBusMessage::ReplyMessage);
        mock(Manager::User, u"SetVersion"_s, {u"257.1"_s});
        QFile::remove(stateFile());
    }

    // One event at 16:00 local (14:00 UTC) that wakes the computer, and one at 17:00 that does not; what the test
    // changes, then the timers each manager holds, and whether the box is refused.
    void timersFollowTheEvents_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("userVersion");
        QTest::addColumn<QString>("userRefusal");
        QTest::addColumn<QString>("systemRefusal");
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<bool>("refused");
        const QStringList none;
        // The wake event at 16:00 local is 14:00 UTC, and its timer is placed one minute earlier,
        // at 13:59 UTC.
        const QStringList at1359{timer(kUid, u"2026-05-09 13:59"_s)};
        QTest::newRow("ticked: one minute early on the user's manager")
            << u""_s << u"257.1"_s << u""_s << u""_s << at1359 << none << false;
        // 18:30 local is 16:30 UTC; one minute earlier gives 16:29.
        QTest::newRow("moved to 18:30") << u"move"_s << u"257.1"_s << u""_s << u""_s
                                        << QStringList{timer(kUid, u"2026-05-09 16:29"_s)} << none << false;
        QTest::newRow("unticked") << u"untick"_s << u"257.1"_s << u""_s << u""_s << none << none << false;
        QTest::newRow("deleted") << u"delete"_s << u"257.1"_s << u""_s << u""_s << none << none << false;
        QTest::newRow("made inactive") << u"inactive"_s << u"257.1"_s << u""_s << u""_s << none << none << false;
        // Other is at 17:00 local, 15:00 UTC, so its timer is at 14:59; both go to the user's
        // manager.
        QTest::newRow("ticked other event")
            << u"tick other"_s << u"257.1"_s << u""_s << u""_s
            << QStringList{timer(kUid, u"2026-05-09 13:59"_s), timer(u"other"_s, u"2026-05-09 14:59"_s)} << none
            << false;
        QTest::newRow("program switched off") << u"disable"_s << u"257.1"_s << u""_s << u""_s << none << none << false;
        // A user manager older than 257 cannot wake the computer, so the timer goes to the
        // system's manager instead.
        QTest::newRow("user's manager too old: the system's")
            << u""_s << u"252.38-1~deb12u1"_s << u""_s << u""_s << none << at1359 << false;
        QTest::newRow("user's manager refuses: the system's")
            << u""_s << u"257.1"_s << u"not permitted"_s << u""_s << none << at1359 << false;
        // The user's manager is too old and the system's refuses, so no timer is placed anywhere
        // and the refusal names the system's reason.
        QTest::newRow("both refuse: the box is refused")
            << u""_s << u"252"_s << u""_s << u"Interactive authentication required."_s << none << none << true;
        // The two old units carrying our prefix are stopped, while the unit of uid 4711 on the
        // system's manager is left alone.
        QTest::newRow("timers an earlier run left")
            << u"stale"_s << u"257.1"_s << u""_s << u""_s << at1359
            << QStringList{u"nudgel-wake-4711-a-1.timer at 2026-05-09 12:00:00 UTC wake=yes remain=no runs /bin/true"_s}
            << false;
    }
    void timersFollowTheEvents()
    {
        QFETCH(QString, change);
        QFETCH(QString, userVersion);
        QFETCH(QString, userRefusal);
        QFETCH(QString, systemRefusal);
        QFETCH(QStringList, user);
        QFETCH(QStringList, system);
        QFETCH(bool, refused);
        // An empty refusal text lets the mock accept calls; a non-empty one makes it refuse them
        // with that text.
        mock(Manager::User, u"SetVersion"_s, {userVersion});
        mock(Manager::User, u"SetRefusal"_s, {userRefusal});
        mock(Manager::System, u"SetRefusal"_s, {systemRefusal});
        // The prefix that marks this user's units; the stale units below are named with it, so the
        // timers object treats them as its own.
        const QString ours = SystemdWakeTimers::unitPrefix(::getuid());
        if (change == u"stale") {
            // Ours on both managers, from a run that ended; another user's on the system's stays.
            mock(Manager::User, u"AddTimer"_s, {QString(ours + u"old-1.timer"_s)});
            mock(Manager::System, u"AddTimer"_s, {QString(ours + u"old-2.timer"_s)});
            mock(Manager::System, u"AddTimer"_s, {u"nudgel-wake-4711-a-1.timer"_s});
            // Creates the state file empty before the timers object is built, so the file already
            // exists when that object starts.
            QFile note(stateFile());
            QVERIFY(note.open(QIODevice::WriteOnly));
        }

        EngineFixture f(kToday, hm(15, 0));
        EventRecord other = simpleRecord(u"Other"_s, kToday, hm(17, 0));
        other.setText(EvField::EvUID, u"other"_s);
        // A notification between, whose going-off changes nothing wanted.
        f.load({simpleRecord(u"Ding"_s, kToday, hm(15, 20)), wakeEvent(hm(16, 0)), other});
        SystemdWakeTimers timers(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), stateFile());
        // Counts refusalChanged emissions, so the test can check that a refusal is reported once
        // and that nothing is reported otherwise.
        QSignalSpy refusals(&timers, &WakeTimers::refusalChanged);
        WakePlan plan(*f.engine, timers);
        // The first arming places the timers wanted before any change; settle waits for the
        // manager calls to finish before the table is touched.
        f.engine->ArmNextEvent();
        settle(timers);

        // Other is located only for "tick other"; every other row locates Wake, including the rows
        // that change nothing.
        f.table.locate(f.find(change == u"tick other" ? u"Other"_s : u"Wake"_s)->id());
        if (change == u"delete") {
            f.table.deleteRecord();
        } else if (change == u"disable") {
            f.settings.Disable = true;
        } else if (!change.isEmpty() && change != u"stale") {
            f.table.edit();
            EventRecord& r = f.table.buffer();
            if (change == u"move")
                r.setTime(EvField::EvTime, hm(18, 30));
            else if (change == u"untick")
                r.setFlag(EvField::EvWake, false);
            else if (change == u"inactive")
                r.setFlag(EvField::EvInactive, true);
            else if (change == u"tick other")
                r.setFlag(EvField::EvWake, true);
            f.table.post();
        }
        // The engine is armed again so the plan sees the change and moves, drops or adds timers.
        f.engine->ArmNextEvent();
        settle(timers);

        QCOMPARE(timersOn(Manager::User), user);
        QCOMPARE(timersOn(Manager::System), system);
        // The refusal text is non-empty exactly when both managers refused, and refusalChanged
        // fires exactly once in that case.
        QCOMPARE(!timers.refusal().isEmpty(), refused);
        QCOMPARE(refusals.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(timers.refusal().contains(systemRefusal), qPrintable(timers.refusal()));
        if (change == u"move") // the new one is placed before the old one goes
            QCOMPARE(logOf(Manager::User), QStringList({u"start "_s + unit(kUid, u"2026-05-09 13:59"_s),
                                                        u"start "_s + unit(kUid, u"2026-05-09 16:29"_s),
                                                        u"stop "_s + unit(kUid, u"2026-05-09 13:59"_s)}));
        // Whenever a timer is placed anywhere, the state file must exist.
        if (!user.isEmpty() || !system.isEmpty())
            QVERIFY(QFile::exists(stateFile()));

        // Armings that change nothing wanted ask no manager anything, the alarm going off for another event
        // included.
        const QStringList before = logOf(Manager::User) + logOf(Manager::System);
        f.engine->ArmNextEvent();
        // Moving the clock to 15:30 passes the 15:20 notification, so its alarm goes off between
        // the two log reads.
        f.advanceTo(hm(15, 30));
        settle(timers);
        QCOMPARE(logOf(Manager::User) + logOf(Manager::System), before);
    }

    // Once the event's moment has passed, its next occurrence (a daily event) gets the timer; the one that
    // elapsed is let go.
    void recurringEventMovesOn()
    {
        EngineFixture f(kToday, hm(15, 0));
        EventRecord daily = wakeEvent(hm(16, 0));
        // A daily repetition: the next occurrence falls one day later at the same local time.
        daily.setFlag(EvField::EvRec, true);
        daily.setNumber(EvField::EvRecDays, 1);
        f.load({daily});
        SystemdWakeTimers timers(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), stateFile());
        WakePlan plan(*f.engine, timers);
        f.engine->ArmNextEvent();
        settle(timers);
        QCOMPARE(timersOn(Manager::User), QStringList{timer(kUid, u"2026-05-09 13:59"_s)});
        // Reaching 16:00 lets the event go off; the plan then wants tomorrow's 13:59 UTC timer and
        // drops today's.
        f.advanceTo(hm(16, 0));
        settle(timers);
        QCOMPARE(timersOn(Manager::User), QStringList{timer(kUid, u"2026-05-10 13:59"_s)});
    }

    // What outside input can put into a unit name: only a checked identity, else a digest of it.
    void unitNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        // The layout is "nudgel-wake-<uid>-<key>-<seconds since the epoch>"; 1778335140 is 13:59
        // UTC on the test day.
        QTest::newRow("identity") << kUid << u"nudgel-wake-1000-" + kUid + u"-1778335140"_s;
        QTest::newRow("upper case folded") << u"ABC-1"_s << u"nudgel-wake-1000-abc-1-1778335140"_s;
        // Each of the following keys is replaced by "x" and 32 hexadecimal digits, as the pattern
        // below checks.
        QTest::newRow("path and shell") << u"../x; rm -rf ~"_s << u"digest"_s;
        QTest::newRow("unit suffix") << u"a.service"_s << u"digest"_s;
        QTest::newRow("escapes") << u"a\\x2d"_s << u"digest"_s;
        QTest::newRow("too long") << QString(65, u'a') << u"digest"_s;
        QTest::newRow("empty") << u""_s << u"digest"_s;
    }
    void unitNames()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        // The same instant as the 13:59 UTC timer in timersFollowTheEvents, so the seconds in each
        // name are 1778335140.
        const qint64 at = QDateTime(kToday, QTime(13, 59), Qt::UTC).toMSecsSinceEpoch();
        const QString made = SystemdWakeTimers::unitName(1000, key, at);
        if (name == u"digest")
            QVERIFY2(QRegularExpression(u"\\Anudgel-wake-1000-x[0-9a-f]{32}-1778335140\\z"_s).match(made).hasMatch(),
                     qPrintable(made));
        else
            QCOMPARE(made, name);
        // The calendar string is the instant in UTC with seconds, which is the form timer()
        // expects the mock to report.
        QCOMPARE(SystemdWakeTimers::calendarOf(at), u"2026-05-09 13:59:00 UTC"_s);
    }

    void userManagerVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("mayWake");
        // These rows pin the rule: 252 and 256 are refused, 257 and higher (with or without a
        // leading "v") are allowed, and an unreadable version counts as too old.
        QTest::newRow("Debian 12") << u"252.38-1~deb12u1"_s << false;
        QTest::newRow("256") << u"256.7"_s << false;
        QTest::newRow("257") << u"257"_s << true;
        QTest::newRow("v prefix") << u"v258.1"_s << true;
        QTest::newRow("unreadable") << u"unknown"_s << false;
    }
    void userManagerVersions()
    {
        QFETCH(QString, version);
        QFETCH(bool, mayWake);
        QCOMPARE(SystemdWakeTimers::userManagerMayWake(version), mayWake);
    }

private:
    // A single path shared by all rows in the temporary directory, which is why init removes the
    // file before each one.
    static QString stateFile() { return QDir::temp().filePath(u"wake-timers"_s); }
    static void settle(SystemdWakeTimers& timers)
    {
        // Processes events while polling idle() for at most 10 000 ms, since the manager calls are
        // answered over D-Bus and not at once.
        QVERIFY(QTest::qWaitFor([&] { return timers.idle(); }, 10'000));
    }
};

// A test without widgets: a core application is enough for the D-Bus replies and the signal spy.
QTEST_GUILESS_MAIN(TestWakePlan)
#include "test_wake_plan.moc"
