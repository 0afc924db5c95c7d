// Network events fired by the running program against real servers (tests/peers): a mailbox with three
// messages, a mail sent through a STARTTLS server, and the time taken from an RFC 868 service.
#include "app/error_box.h"
#include "app/nudgel_application.h"
#include "app/program.h"
#include "settings/json_settings_store.h"
#include "engine/event_engine.h"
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
    }

    void unreachableServersAreSilentAndTheEventsMoveOn()
    {
        ProgramRun run{QDate(2026, 5, 9), hm(9, 59, 58)};
        EventRecord mail = due(u"Mail"_s, EvCheckMail);
        mail.setFlag(EvField::EvDelete, false);
        mail.setFlag(EvField::EvRec, true);
        mail.setNumber(EvField::EvRecDays, 1);
        QVERIFY(EventFile::write(run.folder + u"/nudgel.dat"_s, {mail, due(u"Sync"_s, EvTimeSync)}));
        Program program(run.env);
        TnudForm& nud = program.mainController();
        // Nothing listens on port 1; the daytime service answers with text instead of a time count.
        nud.settings().Server = u"127.0.0.1"_s;
        nud.settings().Port = 1;
        nud.settings().User = u"alice"_s;
        nud.settings().Pas = u"alicepw"_s;
        nud.settings().SyncServer = u"127.0.0.1"_s;
        nud.settings().SyncPort = envPort("DAYTIME_PORT");
        nud.ArmNextEvent();
        run.clock.set(run.clock.today(), hm(10, 0));
        nud.AlarmClock->check();
        QTRY_VERIFY_WITH_TIMEOUT(!nud.engine().MailCheckBusy() && !nud.engine().SyncBusy(), 30000);
        QVERIFY(notificationLines(program.notificationWindow()).isEmpty());
        QVERIFY(run.sound.log().isEmpty());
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
