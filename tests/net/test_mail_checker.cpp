// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/line_channel.h"
#include "net/mail_checker.h"
#include "tests/net/script_testing.h"
#include "tests/net/test_pki.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace ScriptTesting;

namespace {
// A plain POP3 server without TLS with one account holding 3 messages.
void scriptPlainServer(ScriptServer& server)
{
    // Drives MailChecker against a scripted local POP3 server and checks two things: the count its
    // finished signal reports, which is −1 in every failing row, and the command lines the server
    // received. scriptPlainServer sets up a successful exchange. Each test then overrides single
    // replies, the greeting or the TLS setup before starting the server. configFor points a
    // mailbox at that server with a short time-out, and runCheck waits for the one result. TLS
    // rows use certificates that TestPki makes once in initTestCase.
    server.greeting = say("+OK POP3 ready\r\n");
    // Any command without an entry in replies gets this error line.
    server.unknownReply = "-ERR unknown command\r\n";
    // Replies are keyed by the command word. The capability list advertises USER but not STLS, so
    // a plain login follows, and QUIT's reply is followed by closing the connection.
    server.replies = {
        {"CAPA", say("+OK Capability list follows\r\nTOP\r\nUSER\r\nUIDL\r\n.\r\n")},
        {"USER", say("+OK\r\n")},
        {"PASS", say("+OK logged in\r\n")},
        {"STAT", say("+OK 3 345\r\n")},
        {"QUIT", say("+OK bye\r\n", ScriptServer::Then::Close)},
    };
}

MailboxConfig configFor(const ScriptServer& server)
{
    MailboxConfig config;
    config.host = u"127.0.0.1"_s;
    config.port = server.port();
    config.user = u"alice"_s;
    config.password = u"alicepw"_s;
    // kShortTimeoutMs keeps the silent-server rows short. Tests that must show the check ends for
    // another reason raise it to 60 s.
    config.timeoutMs = kShortTimeoutMs;
    return config;
}

// Runs one check and returns its count; -2 when no result came.
int runCheck(MailChecker& checker, const MailboxConfig& config, int waitMs = kPromptMs)
{
    // The spy is in place before check(). A second result also yields −2, so −2 means none or too
    // many.
    QSignalSpy spy(&checker, &MailChecker::finished);
    checker.check(config);
    if (!spy.wait(waitMs) || spy.size() != 1)
        return -2;
    return spy.first().first().toInt();
}
} // namespace

class TestMailChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plainExchange_data();
    void plainExchange();
    void lineLengthLimit_data();
    void lineLengthLimit();
    void floodEndsCheck_data();
    void floodEndsCheck();
    void tls_data();
    void tls();
    void unusableLoginNeverConnects_data();
    void unusableLoginNeverConnects();
    void unreachableServer();
    void secondCheckWhileBusyIsIgnored();

private:
    QTemporaryDir m_dir;
    TestPki m_pki;
};

void TestMailChecker::initTestCase()
{
    QString error;
    QVERIFY2(m_pki.make(m_dir.path(), &error), qPrintable(error));
}

void TestMailChecker::plainExchange_data()
{
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<Replies>("overrides");
    QTest::addColumn<int>("count");
    QTest::addColumn<Lines>("commands");

    // The full exchange. Failing rows list where the checker stopped: a refused USER or PASS is
    // still followed by QUIT, a dropped or silent server gets no QUIT, and a refused greeting gets
    // no command at all.
    const Lines all{"CAPA", "USER alice", "PASS alicepw", "STAT", "QUIT"};
    const QByteArray hello = "+OK POP3 ready\r\n";
    QTest::newRow("three messages") << hello << Replies{} << 3 << all;
    QTest::newRow("empty mailbox") << hello << Replies{{"STAT", say("+OK 0 0\r\n")}} << 0 << all;
    // A STAT reply needs only the count, so "+OK 7" gives 7.
    QTest::newRow("count without size") << hello << Replies{{"STAT", say("+OK 7\r\n")}} << 7 << all;
    QTest::newRow("bare status line") << QByteArray("+OK\r\n") << Replies{} << 3 << all;
    QTest::newRow("no CAPA: plain login") << hello << Replies{{"CAPA", say("-ERR unknown\r\n")}} << 3 << all;
    QTest::newRow("LF line ends") << QByteArray("+OK ready\n") << Replies{{"STAT", say("+OK 2 10\n")}} << 2 << all;

    QTest::newRow("greeting refused") << QByteArray("-ERR too busy\r\n") << Replies{} << -1 << Lines{};
    QTest::newRow("greeting garbage") << QByteArray("HTTP/1.0 400 Bad Request\r\n") << Replies{} << -1 << Lines{};
    QTest::newRow("user refused") << hello << Replies{{"USER", say("-ERR no such user\r\n")}} << -1
                                  << Lines{"CAPA", "USER alice", "QUIT"};
    QTest::newRow("password refused") << hello << Replies{{"PASS", say("-ERR [AUTH] failed\r\n")}} << -1
                                      << Lines{"CAPA", "USER alice", "PASS alicepw", "QUIT"};
    QTest::newRow("stat refused") << hello << Replies{{"STAT", say("-ERR locked\r\n")}} << -1 << all;
    // A STAT reply fails with no count, with the count as a word, or with a negative count. It
    // also fails with one past int's range: 99,999,999,999 exceeds 2,147,483,647.
    QTest::newRow("stat without count") << hello << Replies{{"STAT", say("+OK\r\n")}} << -1 << all;
    QTest::newRow("stat count in words") << hello << Replies{{"STAT", say("+OK three 345\r\n")}} << -1 << all;
    QTest::newRow("stat negative") << hello << Replies{{"STAT", say("+OK -3 345\r\n")}} << -1 << all;
    QTest::newRow("stat count overflows") << hello << Replies{{"STAT", say("+OK 99999999999 1\r\n")}} << -1 << all;
    // "+OKAY" is not taken as "+OK", because the status word must end before the text.
    QTest::newRow("status glued to text") << hello << Replies{{"STAT", say("+OKAY 3 345\r\n")}} << -1 << all;
    QTest::newRow("garbage answer") << hello << Replies{{"USER", say("\x01\x02\xff\r\n")}} << -1
                                    << Lines{"CAPA", "USER alice", "QUIT"};
    QTest::newRow("dropped after PASS") << hello << Replies{{"PASS", say("", ScriptServer::Then::Close)}} << -1
                                        << Lines{"CAPA", "USER alice", "PASS alicepw"};
    QTest::newRow("dropped mid-line") << hello << Replies{{"STAT", say("+OK 3", ScriptServer::Then::Close)}} << -1
                                      << Lines{"CAPA", "USER alice", "PASS alicepw", "STAT"};
    // An empty greeting or reply leaves the server silent, so these rows end by the short
    // time-out.
    QTest::newRow("silent greeting") << QByteArray() << Replies{} << -1 << Lines{};
    QTest::newRow("silent after PASS") << hello << Replies{{"PASS", say("")}} << -1
                                       << Lines{"CAPA", "USER alice", "PASS alicepw"};
    // 150 capability lines end the check right after CAPA, with no USER and no QUIT.
    QTest::newRow("endless capability list")
        << hello << Replies{{"CAPA", say("+OK\r\n" + QByteArray("X-CAP\r\n").repeated(150))}} << -1 << Lines{"CAPA"};
}

void TestMailChecker::plainExchange()
{
    QFETCH(QByteArray, greeting);
    QFETCH(Replies, overrides);
    QFETCH(int, count);
    QFETCH(Lines, commands);

    ScriptServer server;
    scriptPlainServer(server);
    server.greeting = say(greeting);
    // Row overrides replace the default reply for the same command word.
    server.replies.insert(overrides);
    QVERIFY(server.start());

    MailChecker checker;
    QCOMPARE(runCheck(checker, configFor(server)), count);
    // The checker is idle again once it has reported.
    QVERIFY(!checker.isBusy());
    // QTRY_COMPARE is used because the server may not have read the last command yet when the
    // result arrives.
    QTRY_COMPARE(server.lines(), commands);
}

void TestMailChecker::lineLengthLimit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    QTest::newRow("at the limit") << LineChannel::kMaxLineLength << 3;
    QTest::newRow("one byte over") << LineChannel::kMaxLineLength + 1 << -1;
}

void TestMailChecker::lineLengthLimit()
{
    QFETCH(int, length);
    QFETCH(int, count);
    ScriptServer server;
    scriptPlainServer(server);
    // "+OK " plus length − 4 x's makes a line of exactly length bytes before CRLF. So
    // kMaxLineLength bytes pass and one more byte fails.
    server.greeting = say("+OK " + QByteArray(length - 4, 'x') + "\r\n");
    QVERIFY(server.start());

    MailChecker checker;
    MailboxConfig config = configFor(server);
    config.timeoutMs = 60'000; // an over-long line must end the check at once, not by time-out
    QCOMPARE(runCheck(checker, config), count);
}

void TestMailChecker::floodEndsCheck_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::newRow("one endless line") << QByteArray(qsizetype(64) * 1024, 'A');
    QTest::newRow("endless short lines") << QByteArray("+OK\r\n").repeated(10'000);
}

void TestMailChecker::floodEndsCheck()
{
    QFETCH(QByteArray, chunk);
    ScriptServer server;
    scriptPlainServer(server);
    // After the greeting's "+OK ", the server keeps sending floodChunk.
    server.greeting = say("+OK ", ScriptServer::Then::Flood);
    server.floodChunk = chunk;
    QVERIFY(server.start());

    MailChecker checker;
    MailboxConfig config = configFor(server);
    config.timeoutMs = 60'000;
    // Even with a 60 s time-out, the −1 must arrive within runCheck's kPromptMs wait, and the
    // login must never have started in the clear.
    QCOMPARE(runCheck(checker, config), -1);
    QVERIFY(!server.sawInClear("PASS"));
}

void TestMailChecker::tls_data()
{
    QTest::addColumn<TlsPolicy>("policy");
    QTest::addColumn<bool>("serverImplicit");
    QTest::addColumn<bool>("trustServer");
    QTest::addColumn<bool>("wrongHost");
    QTest::addColumn<Replies>("overrides");
    QTest::addColumn<int>("count");

    // CAPA advertises STLS, and the STLS go-ahead switches the server to TLS.
    const Replies stls{{"CAPA", say("+OK\r\nUSER\r\nSTLS\r\n.\r\n")},
                       {"STLS", say("+OK Begin TLS\r\n", ScriptServer::Then::StartTls)}};
    // Copies the STLS script and replaces one command's reply.
    const auto with = [&stls](const QByteArray& verb, const ScriptServer::Reply& reply) {
        Replies r = stls;
        r.insert(verb, reply);
        return r;
    };
    using P = TlsPolicy;
    QTest::newRow("STLS offered and used") << P::Opportunistic << false << true << false << stls << 3;
    QTest::newRow("STLS, lower-case capability")
        << P::Opportunistic << false << true << false << with("CAPA", say("+OK\r\nstls\r\n.\r\n")) << 3;
    // The certificate must be both trusted and issued for the host connected to; either failure
    // ends the check.
    QTest::newRow("STLS, untrusted certificate") << P::Opportunistic << false << false << false << stls << -1;
    QTest::newRow("STLS, certificate for another host") << P::Opportunistic << false << true << true << stls << -1;
    QTest::newRow("STLS offered, then refused")
        << P::Opportunistic << false << true << false << with("STLS", say("-ERR not now\r\n")) << -1;
    // A line sent in the clear right after the go-ahead must not be taken into the encrypted
    // session, so the check fails.
    QTest::newRow("plain text injected behind the STLS go-ahead")
        << P::Opportunistic << false << true << false
        << with("STLS", say("+OK Begin TLS\r\n+OK injected\r\n", ScriptServer::Then::StartTls)) << -1;
    // Required TLS without STLS in the capabilities fails instead of falling back to a plain
    // login.
    QTest::newRow("TLS required, none offered") << P::Required << false << true << false << Replies{} << -1;
    QTest::newRow("TLS required and offered") << P::Required << false << true << false << stls << 3;
    QTest::newRow("implicit TLS") << P::Implicit << true << true << false << Replies{} << 3;
    QTest::newRow("implicit TLS, untrusted") << P::Implicit << true << false << false << Replies{} << -1;
    QTest::newRow("implicit TLS against a plain server") << P::Implicit << false << true << false << Replies{} << -1;
}

void TestMailChecker::tls()
{
    QFETCH(TlsPolicy, policy);
    QFETCH(bool, serverImplicit);
    QFETCH(bool, trustServer);
    QFETCH(bool, wrongHost);
    QFETCH(Replies, overrides);
    QFETCH(int, count);

    ScriptServer server;
    scriptPlainServer(server);
    server.replies.insert(overrides);
    server.implicitTls = serverImplicit;
    // With wrongHost the server presents the certificate for another host. Because that same
    // certificate is trusted below, the host name check alone decides the row.
    server.tls = m_pki.serverConfig(wrongHost);
    QVERIFY(server.start());

    MailChecker checker;
    MailboxConfig config = configFor(server);
    config.tls = policy;
    config.timeoutMs = 2000; // room for the handshakes under the sanitizers
    if (trustServer)
        config.caCertificates = {wrongHost ? m_pki.wrongHostCert : m_pki.localCert};
    QCOMPARE(runCheck(checker, config), count);

    // The password never goes in the clear, and only where the check succeeded does it go at all.
    QVERIFY(!server.sawInClear("PASS"));
    QVERIFY(!server.sawInClear("USER"));
    QCOMPARE(server.lines().contains("PASS alicepw"), count >= 0);
}

void TestMailChecker::unusableLoginNeverConnects_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("empty user") << QString() << u"pw"_s;
    QTest::newRow("empty password") << u"alice"_s << QString();
    // Line ends in a user name or password would let a second command ride along, so these are
    // refused like empty fields.
    QTest::newRow("command smuggled in the password") << u"alice"_s << u"pw\r\nDELE 1"_s;
    QTest::newRow("line end in the user name") << u"alice\nDELE 1"_s << u"pw"_s;
}

void TestMailChecker::unusableLoginNeverConnects()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    ScriptServer server;
    scriptPlainServer(server);
    QVERIFY(server.start());

    MailChecker checker;
    MailboxConfig config = configFor(server);
    config.user = user;
    config.password = password;
    QSignalSpy spy(&checker, &MailChecker::finished);
    checker.check(config);
    QCOMPARE(spy.size(), 0); // the result never comes from inside check()
    QVERIFY(spy.wait(kPromptMs));
    QCOMPARE(spy.first().first().toInt(), -1);
    // The login was rejected before any connection was made.
    QCOMPARE(server.connections, 0);
}

void TestMailChecker::unreachableServer()
{
    // Starting and closing a server leaves a port that refuses connections. With a 60 s time-out,
    // the −1 must come from that refusal within runCheck's wait.
    ScriptServer closed;
    QVERIFY(closed.start());
    const quint16 port = closed.port();
    closed.close();

    MailChecker checker;
    MailboxConfig config;
    config.host = u"127.0.0.1"_s;
    config.port = port;
    config.user = u"alice"_s;
    config.password = u"pw"_s;
    config.timeoutMs = 60'000;
    QCOMPARE(runCheck(checker, config), -1);
}

void TestMailChecker::secondCheckWhileBusyIsIgnored()
{
    ScriptServer server;
    scriptPlainServer(server);
    server.replies.insert("STAT", say("+OK 5 100\r\n"));
    QVERIFY(server.start());

    MailChecker checker;
    QSignalSpy spy(&checker, &MailChecker::finished);
    checker.check(configFor(server));
    // check() returns at once with the checker busy, so the second call arrives while the first is
    // running.
    QVERIFY(checker.isBusy());
    checker.check(configFor(server));
    QVERIFY(spy.wait(kPromptMs));
    QTest::qWait(2 * kShortTimeoutMs); // room for a second result, which must not come
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toInt(), 5);
    // A single connection shows the second call was dropped and not started later.
    QCOMPARE(server.connections, 1);

    // Once done, it checks again.
    QCOMPARE(runCheck(checker, configFor(server)), 5);
}

QTEST_GUILESS_MAIN(TestMailChecker)
#include "test_mail_checker.moc"
