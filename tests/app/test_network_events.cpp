// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Network events fired by the running program against real servers (tests/peers): a mailbox with three
// messages, a mail sent through a STARTTLS server, and the time taken from an RFC 868 service; and the failures of
// those and of started programs, each in the history and reported once.
#include "app/error_box.h"
#include "app/nudgel_application.h"
#include "app/program.h"
#include "settings/json_settings_store.h"
#include "engine/event_engine.h"
#include "engine/history_texts.h"
#include "engine/performance_record.h"
#include "platform/opener.h"
#include "engine/event_file.h"
#include "engine/time_of_day_alarm.h"
#include "engine/ui/notification_window.h"
#include "tests/support/fake_dial_up_links.h"
#include "tests/support/fake_system_clock_setter.h"
#include "tests/engine/ui/fake_sound_output.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QListWidget>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

namespace {
int envPort(const char* name)
{
    return qEnvironmentVariableIntValue(name);
}

EventRecord due(const QString& name, int type)
{
    EventRecord r = simpleRecord(name, QDate(2026, 5, 9), hm(10, 0));
    r.setNumber(EvField::EvType, type);
    r.setFlag(EvField::EvDelete, true);
    return r;
}

QStringList notificationLines(const TnudNotifForm& window)
{
    QStringList lines;
    for (int i = 0; window.nudList && i < window.nudList->count(); ++i)
        lines << window.nudList->item(i)->text();
    return lines;
}
} // namespace

class TestNetworkEvents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!envPort("POP3_PORT") || !envPort("SMTP_STARTTLS_PORT") || !envPort("TIME_PORT"))
            QSKIP("needs the pop3, smtp and time peers");
        // The peers' own certificates are trusted like a system authority.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        for (const char* ca : {"POP3_CA", "SMTP_CA"})
            tls.addCaCertificates(qEnvironmentVariable(ca));
        QSslConfiguration::setDefaultConfiguration(tls);
        ErrorBox::setHandler([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
    }

    void threeNetworkEventsAtTen()
    {
        ProgramRun run{QDate(2026, 5, 9), hm(9, 59, 58)};
        EventRecord letter = due(u"Letter"_s, EvMailMessage);
        letter.setText(EvField::EvMMAddress, u"Bob <bob@example.test>"_s);
        letter.setText(EvField::EvMMSubj, u"Lunch"_s);
        letter.setText(EvField::EvMMBody, u"First line\n.second line starts with a dot"_s);
        EventRecord mail = due(u"Mail"_s, EvCheckMail);
        mail.setText(EvField::EvCS, u"/s/mail.wav"_s);
        QVERIFY(EventFile::write(run.folder + u"/nudgel.dat"_s, {mail, letter, due(u"Sync"_s, EvTimeSync)}));

        Program program(run.env);
        TnudForm& nud = program.mainController();
        Settings& s = nud.settings();
        s.Server = u"localhost"_s;
        s.Port = envPort("POP3_PORT");
        s.User = u"alice"_s;
        s.Pas = u"alicepw"_s;
        s.SMTPServer = u"localhost"_s;
        s.SMTPPort = envPort("SMTP_STARTTLS_PORT");
        s.ReturnAddress = u"alice@example.test"_s;
        s.SyncServer = u"127.0.0.1"_s;
        s.SyncPort = envPort("TIME_PORT");
        nud.ArmNextEvent();
        QCOMPARE(nud.engine().dueEvents().size(), 3);

        run.clock.set(run.clock.today(), hm(10, 0));
        const QDateTime fired = QDateTime::currentDateTimeUtc();
        nud.AlarmClock->check();
        QVERIFY(nud.engine().MailCheckBusy() && nud.engine().MailSendBusy() && nud.engine().SyncBusy());

        QTRY_VERIFY_WITH_TIMEOUT(
            !nud.engine().MailCheckBusy() && !nud.engine().MailSendBusy() && !nud.engine().SyncBusy(), 30000);
        const QDateTime finished = QDateTime::currentDateTimeUtc();
        QCOMPARE(notificationLines(program.notificationWindow()), QStringList{u"Mail - 10:00:00 New messages:3"_s});
        QVERIFY(run.sound.log().join(u'\n').contains(u"/s/mail.wav"_s));
        // The letter arrived, from the return address, with its body intact.
        const QString box = qEnvironmentVariable("SMTP_DIR") + u"/starttls-auth/"_s;
        const QStringList delivered = QDir(box).entryList({u"*.eml"_s}, QDir::Files);
        QCOMPARE(delivered.size(), 1);
        const QByteArray message = TestSupport::readBytes(box + delivered.first());
        QVERIFY(message.contains("From: alice@example.test"));
        QVERIFY(message.contains("Subject: Lunch"));
        QVERIFY(message.contains("First line\n.second line starts with a dot") ||
                message.contains("First line\r\n.second line starts with a dot"));
        // The clock was handed the server's time (this machine's own, as the service runs here).
        QCOMPARE(run.setter.instants.size(), 1);
        // Whole seconds on the wire: the time lies between the firing and the end of the exchange, a second either
        // side (a loaded machine may take long for the exchange itself).
        const QDateTime set = run.setter.instants.first();
        QVERIFY2(set >= fired.addSecs(-1) && set <= finished.addSecs(1), qPrintable(set.toString(Qt::ISODate)));
        // All three were performed and deleted on completion, and the file says so.
        QCOMPARE(nud.table().recordCount(), 0);
        QVERIFY(EventFile::read(run.folder + u"/nudgel.dat"_s).records.isEmpty());
        // The history tells what each did.
        QStringList history;
        for (const Performance& p : nud.performanceRecord().latest(10))
            history << p.name + u": "_s + HistoryTexts::outcomeText(p);
        history.sort();
        QCOMPARE(history.size(), 3);
        QVERIFY2(history[0].startsWith(u"Letter: accepted: 250"_s), qPrintable(history[0]));
        QCOMPARE(history[1], u"Mail: 3 messages waiting"_s);
        QVERIFY2(history[2].startsWith(u"Sync: clock "_s) && history[2].endsWith(u"; set"_s), qPrintable(history[2]));
    }

    // Each failure leaves its reason in the history and one line in the notification window, without the event's
    // sound; the event moves on as after a success.
    void failuresAreReportedOnce_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target"); // a recipient, or a program with its parameters after a '|'
        QTest::addColumn<QString>("port");   // the peer's variable
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("outcome"); // how the history's entry begins
        QTest::addColumn<QString>("report");  // how the notification line begins (empty: none)
        QTest::newRow("recipient refused") << int(EvMailMessage) << u"unknown@example.test"_s << u"SMTP_STARTTLS_PORT"_s
                                           << u"alicepw"_s << u"failed: mail refused: 550 5.1.1 recipient unknown"_s
                                           << u"Report: Event: mail refused: 550 5.1.1 recipient unknown"_s;
        QTest::newRow("wrong password") << int(EvCheckMail) << QString() << u"POP3_PORT"_s << u"wrong"_s
                                        << u"failed: mailbox check failed: login refused: -ERR"_s
                                        << u"Report: Event: mailbox check failed: login refused: -ERR"_s;
        QTest::newRow("nobody listens") << int(EvCheckMail) << QString() << QString() << u"alicepw"_s
                                        << u"failed: mailbox check failed: connection refused by 127.0.0.1:1"_s
                                        << u"Report: Event: mailbox check failed: connection refused"_s;
        QTest::newRow("not a time server") << int(EvTimeSync) << QString() << u"DAYTIME_PORT"_s << QString()
                                           << u"failed: the answer of 127.0.0.1 is not a time"_s
                                           << u"Report: Event: the answer of 127.0.0.1 is not a time"_s;
        QTest::newRow("program ends with 3")
            << int(EvLaunch) << u"/bin/sh|-c 'exit 3'"_s << QString() << QString() << u"failed: started (process "_s
            << u"Report: Event: /bin/sh: exit code 3"_s;
        QTest::newRow("program ends with 0") << int(EvLaunch) << u"/bin/sh|-c 'exit 0'"_s << QString() << QString()
                                             << u"started (process "_s << QString();
        QTest::newRow("no such program") << int(EvLaunch) << u"/no/such/program|"_s << QString() << QString()
                                         << u"failed: Cannot start: /no/such/program: no such file or program"_s
                                         << u"Report: Event: Cannot start: /no/such/program: no such file or program"_s;
    }
    void failuresAreReportedOnce()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        QFETCH(QString, port);
        QFETCH(QString, password);
        QFETCH(QString, outcome);
        QFETCH(QString, report);
        ProgramRun run{QDate(2026, 5, 9), hm(9, 59, 58)};
        const std::unique_ptr<Opener> opener = createOpener();
        run.env.opener = opener.get(); // programs really start, in the test's home
        EventRecord event = due(u"Event"_s, type);
        event.setFlag(EvField::EvDelete, false);
        event.setFlag(EvField::EvRec, true);
        event.setNumber(EvField::EvRecDays, 1);
        event.setText(EvField::EvMMAddress, target);
        event.setText(EvField::EvPath, target.section(u'|', 0, 0));
        event.setText(EvField::EvParam, target.section(u'|', 1));
        event.setText(EvField::EvCS, u"/s/event.wav"_s);
        QVERIFY(EventFile::write(run.folder + u"/nudgel.dat"_s, {event}));
        Program program(run.env);
        TnudForm& nud = program.mainController();
        Settings& s = nud.settings();
        s.Server = s.SMTPServer = s.SyncServer = u"127.0.0.1"_s;
        s.SMTPServer = u"localhost"_s; // the name its certificate carries
        s.Port = s.SMTPPort = s.SyncPort = port.isEmpty() ? 1 : envPort(port.toLatin1().constData());
        s.User = u"alice"_s;
        s.Pas = password;
        s.ReturnAddress = u"alice@example.test"_s;
        nud.ArmNextEvent();
        run.clock.set(run.clock.today(), hm(10, 0));
        nud.AlarmClock->check();

        const auto entry = [&nud] {
            const QList<Performance> entries = nud.performanceRecord().latest(10);
            return entries.size() == 1 ? HistoryTexts::outcomeText(entries.first()) : QString();
        };
        // Settled: the outcome is in, and a started program's end too.
        const auto settled = [&] {
            const QString e = entry();
            return !e.isEmpty() && !e.startsWith(u"running"_s) &&
                   (type != EvLaunch || e.contains(u"exit code"_s) || e.contains(u"Cannot start"_s));
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
        QVERIFY2(entry().startsWith(outcome), qPrintable(entry()));
        const QStringList lines = notificationLines(program.notificationWindow());
        if (report.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().startsWith(report), qPrintable(lines.first()));
        }
        QVERIFY(run.sound.log().isEmpty()); // a failure comes without the event's sound
        QVERIFY(run.setter.instants.isEmpty());
        const QList<EventRecord> saved = EventFile::read(run.folder + u"/nudgel.dat"_s).records;
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().date(EvField::EvDate), QDate(2026, 5, 10));
    }
};

int main(int argc, char** argv)
{
    NudgelApplication app(argc, argv);
    TestNetworkEvents test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_network_events.moc"
