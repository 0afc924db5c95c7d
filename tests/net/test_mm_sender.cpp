// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/mm_sender.h"
#include "tests/net/script_testing.h"
#include "tests/net/test_pki.h"
#include "tests/support/manual_clock.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace ScriptTesting;

namespace {
using Then = ScriptServer::Then;

// SASL PLAIN form: an empty authorization name, NUL, the user, NUL, the password, which is 1 + 5 +
// 1 + 7 = 14 bytes. The explicit size is needed because the literal starts with a NUL.
const QByteArray kPlainCredentials = QByteArray("\0alice\0alicepw", 14).toBase64();

// An SMTP server without TLS or login that takes every message.
void scriptPlainServer(ScriptServer& server)
{
    // Any verb missing from replies gets unknownReply.
    server.greeting = say("220 smtp.test ESMTP ready\r\n");
    server.unknownReply = "500 5.5.2 unknown command\r\n";
    // Replies keyed by command verb. The DATA reply switches the server into collecting message
    // lines, "." answers the end of the data, and QUIT closes. EHLO lists neither STARTTLS nor
    // AUTH, so a sender goes straight to MAIL.
    server.replies = {
        {"EHLO", say("250-smtp.test\r\n250-8BITMIME\r\n250 HELP\r\n")},
        {"HELO", say("250 smtp.test\r\n")},
        {"MAIL", say("250 2.1.0 OK\r\n")},
        {"RCPT", say("250 2.1.5 OK\r\n")},
        {"DATA", say("354 End data with <CR><LF>.<CR><LF>\r\n", Then::Data)},
        {".", say("250 2.0.0 queued\r\n")},
        {"QUIT", say("221 bye\r\n", Then::Close)},
    };
}

// Targets the script server on loopback with the credentials and return address that every
// expected command list uses, plus the short time-out.
SmtpConfig configFor(const ScriptServer& server)
{
    SmtpConfig config;
    config.host = u"127.0.0.1"_s;
    config.port = server.port();
    config.heloName = u"alice"_s;
    config.user = u"alice"_s;
    config.password = u"alicepw"_s;
    config.returnAddress = u"alice@example.test"_s;
    config.timeoutMs = kShortTimeoutMs;
    return config;
}

// The body has a line starting with '.', so dot-stuffing shows up in what the server receives.
const MailMessage kMessage{u"Bob <bob@example.test>"_s, u"Hello"_s, u"line one\n.leading dot\nline three"_s};

// Sends one message; the result, or an empty optional when none came.
std::optional<bool> runSend(MMSender& sender, const SmtpConfig& config, const MailMessage& message = kMessage)
{
    // The spy exists before send(), so a finished signal emitted during send() itself is still
    // recorded.
    QSignalSpy spy(&sender, &MMSender::finished);
    sender.send(config, message);
    // No result within kPromptMs, or more than one finished signal, gives an empty optional, so a
    // comparison with true or false fails.
    if (!spy.wait(kPromptMs) || spy.size() != 1)
        return std::nullopt;
    return spy.first().first().toBool();
}

// The commands the server logs for one full send. The message lines and the closing "." land in
// server.data, not here.
const Lines kWholeExchange{"EHLO alice", "MAIL FROM:<alice@example.test>", "RCPT TO:<bob@example.test>", "DATA",
                           "QUIT"};
} // namespace

// Runs MMSender against a scripted ScriptServer. initTestCase creates the certificates once in
// m_dir for the TLS rows.
class TestMMSender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deliversTheBuiltMessage();
    void plainExchange_data();
    void plainExchange();
    void tls_data();
    void tls();
    void unusableAddressFailsAfterGreeting_data();
    void unusableAddressFailsAfterGreeting();
    void heloName_data();
    void heloName();
    void utf8Mailbox_data();
    void utf8Mailbox();
    void floodEndsSending();
    void unreachableServer();
    void secondSendWhileBusyIsIgnored();

private:
    QTemporaryDir m_dir;
    TestPki m_pki;
};

void TestMMSender::initTestCase()
{
    QString error;
    // If initTestCase fails, QtTest runs none of the test functions, so a missing certificate
    // stops everything at once.
    QVERIFY2(m_pki.make(m_dir.path(), &error), qPrintable(error));
}

void TestMMSender::deliversTheBuiltMessage()
{
    ScriptServer server;
    scriptPlainServer(server);
    QVERIFY(server.start());
    // Milliseconds since midnight: ((5 × 60 + 6) × 60 + 7) × 1000 = 18 367 000, which is 05:06:07
    // on the given date.
    const ManualClock clock(QDate(2026, 3, 4), ((5 * 60 + 6) * 60 + 7) * 1000);
    MMSender sender(clock);
    QCOMPARE(runSend(sender, configFor(server)), true);

    // Date and Message-ID are made at sending time: take them from what came, the rest must match exactly.
    const QRegularExpressionMatch date =
        QRegularExpression(
            u"\r\nDate: ([A-Z][a-z]{2}, \\d\\d [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4})\r\n"_s)
            .match(u"\r\n"_s + QString::fromUtf8(server.data));
    // 36 characters of hex digits and dashes, then the domain of the return address.
    const QRegularExpressionMatch id = QRegularExpression(u"\r\nMessage-ID: (<[0-9a-f-]{36}@example\\.test>)\r\n"_s)
                                           .match(QString::fromUtf8(server.data));
    QVERIFY2(date.hasMatch() && id.hasMatch(), server.data.constData());
    const QDateTime sent = QDateTime::fromString(date.captured(1), Qt::RFC2822Date);
    QCOMPARE(sent, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); // the program's clock, not the machine's

    // Rebuilding with the captured date and id must give the same bytes, so the sender builds
    // kMessage with the return address as From.
    const QByteArray built = buildMessage(u"alice@example.test"_s, kMessage, sent, id.captured(1).toLatin1());
    QCOMPARE(server.data, smtpDataPayload(built).chopped(3)); // the server keeps the lines before the final "."
    // The dot-stuffed line arrives doubled, which is its form on the wire.
    QVERIFY(server.data.contains("\r\n..leading dot\r\n"));
    QVERIFY(server.data.contains("\r\nX-Mailer: Nudgel! 4.1\r\n"));
    // QUIT may be logged after finished was emitted, hence QTRY.
    QTRY_COMPARE(server.lines(), kWholeExchange);
}

void TestMMSender::plainExchange_data()
{
    // overrides replace single entries of the plain script; the key "GREETING" stands for the
    // greeting. commands is what the server must have logged, in order.
    QTest::addColumn<Replies>("overrides");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<Lines>("commands");

    const Lines upToRcpt{"EHLO alice", "MAIL FROM:<alice@example.test>", "RCPT TO:<bob@example.test>", "QUIT"};
    const Lines upToData{"EHLO alice", "MAIL FROM:<alice@example.test>", "RCPT TO:<bob@example.test>", "DATA", "QUIT"};
    const QByteArray authListed = "250-smtp.test\r\n250 AUTH PLAIN LOGIN\r\n";

    QTest::newRow("accepted") << Replies{} << true << kWholeExchange;
    // A code with no text is accepted, and 251 counts as success for RCPT.
    QTest::newRow("bare status codes") << Replies{{"MAIL", say("250\r\n")}, {"RCPT", say("251\r\n")}} << true
                                       << kWholeExchange;
    QTest::newRow("EHLO refused, HELO taken")
        << Replies{{"EHLO", say("502 5.5.1 EHLO not implemented\r\n")}} << true
        << Lines{"EHLO alice", "HELO alice", "MAIL FROM:<alice@example.test>", "RCPT TO:<bob@example.test>",
                 "DATA",       "QUIT"};
    // With both greetings refused the sender still sends QUIT before failing.
    QTest::newRow("EHLO and HELO refused") << Replies{{"EHLO", say("500 no\r\n")}, {"HELO", say("501 no\r\n")}} << false
                                           << Lines{"EHLO alice", "HELO alice", "QUIT"};
    // A 421 on EHLO gets no HELO retry.
    QTest::newRow("EHLO busy: no HELO") << Replies{{"EHLO", say("421 closing\r\n")}} << false
                                        << Lines{"EHLO alice", "QUIT"};
    // AUTH is listed, but with no TLS the sender never sends a login.
    QTest::newRow("login listed but no TLS: no login sent")
        << Replies{{"EHLO", say(authListed)}} << true << kWholeExchange;
    QTest::newRow("login required but no TLS")
        << Replies{{"EHLO", say(authListed)}, {"MAIL", say("530 5.7.0 Authentication required\r\n")}} << false
        << Lines{"EHLO alice", "MAIL FROM:<alice@example.test>", "QUIT"};
    // A refused greeting leads only to QUIT.
    QTest::newRow("greeting refused") << Replies{{"GREETING", say("554 5.7.1 go away\r\n")}} << false << Lines{"QUIT"};
    QTest::newRow("sender refused") << Replies{{"MAIL", say("550 no\r\n")}} << false
                                    << Lines{"EHLO alice", "MAIL FROM:<alice@example.test>", "QUIT"};
    QTest::newRow("recipient refused") << Replies{{"RCPT", say("550 5.1.1 no such user\r\n")}} << false << upToRcpt;
    QTest::newRow("recipient deferred") << Replies{{"RCPT", say("451 4.3.0 try later\r\n")}} << false << upToRcpt;
    QTest::newRow("DATA refused") << Replies{{"DATA", say("554 no\r\n")}} << false << upToData;
    QTest::newRow("message refused") << Replies{{".", say("552 5.3.4 too big\r\n")}} << false << upToData;
    // In these malformed-answer rows the send fails and no QUIT follows: mixed codes in one reply,
    // 150 continuation lines, a reply with no code, or a code outside the SMTP range.
    QTest::newRow("answer codes differ between lines")
        << Replies{{"EHLO", say("250-smtp.test\r\n251 HELP\r\n")}} << false << Lines{"EHLO alice"};
    QTest::newRow("endless answer") << Replies{{"EHLO", say(QByteArray("250-X\r\n").repeated(150))}} << false
                                    << Lines{"EHLO alice"};
    QTest::newRow("garbage answer") << Replies{{"MAIL", say("+OK POP3 here\r\n")}} << false
                                    << Lines{"EHLO alice", "MAIL FROM:<alice@example.test>"};
    QTest::newRow("code out of range") << Replies{{"MAIL", say("650 what\r\n")}} << false
                                       << Lines{"EHLO alice", "MAIL FROM:<alice@example.test>"};
    // The server closes without answering RCPT.
    QTest::newRow("dropped after RCPT") << Replies{{"RCPT", say("", Then::Close)}} << false
                                        << Lines{"EHLO alice", "MAIL FROM:<alice@example.test>",
                                                 "RCPT TO:<bob@example.test>"};
    // No answer to the final "." makes the send end by time-out.
    QTest::newRow("silent after the message")
        << Replies{{".", say("")}} << false
        << Lines{"EHLO alice", "MAIL FROM:<alice@example.test>", "RCPT TO:<bob@example.test>", "DATA"};
}

void TestMMSender::plainExchange()
{
    QFETCH(Replies, overrides);
    QFETCH(bool, ok);
    QFETCH(Lines, commands);

    ScriptServer server;
    scriptPlainServer(server);
    server.replies.insert(overrides);
    // insert() put any "GREETING" override into replies; take() removes it again. When it had text
    // it becomes the greeting, otherwise the default greeting stays.
    server.greeting = server.replies.take("GREETING").text.isEmpty() ? server.greeting : overrides.value("GREETING");
    QVERIFY(server.start());

    MMSender sender(RealClock::instance());
    QCOMPARE(runSend(sender, configFor(server)), ok);
    // The sender is idle again once finished has fired, whatever the outcome.
    QVERIFY(!sender.isBusy());
    QTRY_COMPARE(server.lines(), commands);
    // Rows that stop before DATA must leave no message bytes on the server.
    if (!commands.contains("DATA"))
        QVERIFY(server.data.isEmpty());
}

void TestMMSender::tls_data()
{
    QTest::addColumn<TlsPolicy>("policy");
    // serverImplicit makes the server start TLS at connect, trustServer passes the server's
    // certificate as a CA, and wrongHost makes the server present a certificate for another host
    // name.
    QTest::addColumn<bool>("serverImplicit");
    QTest::addColumn<bool>("trustServer");
    QTest::addColumn<bool>("wrongHost");
    QTest::addColumn<Replies>("overrides");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<Lines>("tlsCommands"); // what must have come inside TLS, in order

    // The plain EHLO offers STARTTLS. After the switch, the repeated EHLO, keyed "EHLO@TLS",
    // offers AUTH, and AUTH is taken at once.
    const Replies startTls{{"EHLO", say("250-smtp.test\r\n250-STARTTLS\r\n250 HELP\r\n")},
                           {"STARTTLS", say("220 2.0.0 Ready to start TLS\r\n", Then::StartTls)},
                           {"EHLO@TLS", say("250-smtp.test\r\n250-AUTH LOGIN PLAIN\r\n250 HELP\r\n")},
                           {"AUTH", say("235 2.7.0 Authentication successful\r\n")}};
    // Copies startTls and replaces only the listed verbs.
    const auto with = [&startTls](std::initializer_list<std::pair<const QByteArray, ScriptServer::Reply>> changes) {
        Replies r = startTls;
        for (const auto& [verb, reply] : changes)
            r.insert(verb, reply);
        return r;
    };
    const Lines afterLogin{"MAIL FROM:<alice@example.test>", "RCPT TO:<bob@example.test>", "DATA", "QUIT"};
    // EHLO is repeated inside TLS, then AUTH PLAIN carries the credentials in the command itself.
    const Lines plainLogin = Lines{"EHLO alice", "AUTH PLAIN " + kPlainCredentials} + afterLogin;
    using P = TlsPolicy;

    QTest::newRow("STARTTLS, AUTH PLAIN")
        << P::Opportunistic << false << true << false << startTls << true << plainLogin;
    // The server's two 334 challenges are queued as follow-up replies, and the sender answers each
    // with one base64 line.
    QTest::newRow("STARTTLS, AUTH LOGIN only")
        << P::Opportunistic << false << true << false
        << with({{"EHLO@TLS", say("250-smtp.test\r\n250 AUTH LOGIN\r\n")},
                 {"AUTH", say("334 VXNlcm5hbWU6\r\n", Then::Nothing, {"334 UGFzc3dvcmQ6\r\n", "235 2.7.0 ok\r\n"})}})
        << true << Lines{"EHLO alice", "AUTH LOGIN", "YWxpY2U=", "YWxpY2Vwdw=="} + afterLogin;
    // An empty 334 challenge makes the sender send the credentials again as a line of their own.
    QTest::newRow("STARTTLS, AUTH PLAIN answered with a challenge")
        << P::Opportunistic << false << true << false
        << with({{"AUTH", say("334 \r\n", Then::Nothing, {"235 2.7.0 ok\r\n"})}}) << true
        << Lines{"EHLO alice", "AUTH PLAIN " + kPlainCredentials, kPlainCredentials} + afterLogin;
    // With only CRAM-MD5 offered, the sender skips login and goes on to MAIL.
    QTest::newRow("STARTTLS, no mechanism we speak: no login")
        << P::Opportunistic << false << true << false
        << with({{"EHLO@TLS", say("250-smtp.test\r\n250 AUTH CRAM-MD5\r\n")}}) << true
        << Lines{"EHLO alice"} + afterLogin;
    QTest::newRow("STARTTLS, login refused")
        << P::Opportunistic << false << true << false << with({{"AUTH", say("535 5.7.8 bad credentials\r\n")}}) << false
        << Lines{"EHLO alice", "AUTH PLAIN " + kPlainCredentials, "QUIT"};
    // A failed handshake means nothing at all arrives inside TLS.
    QTest::newRow("STARTTLS, untrusted certificate")
        << P::Opportunistic << false << false << false << startTls << false << Lines{};
    QTest::newRow("STARTTLS, certificate for another host")
        << P::Opportunistic << false << true << true << startTls << false << Lines{};
    // Under the opportunistic policy, a refused STARTTLS after it was offered still fails the
    // send, with nothing sent inside TLS.
    QTest::newRow("STARTTLS offered, then refused")
        << P::Opportunistic << false << true << false << with({{"STARTTLS", say("454 4.7.0 TLS not available\r\n")}})
        << false << Lines{};
    // Extra clear-text lines sent behind the 220 go-ahead must make the send fail, with no command
    // sent inside TLS.
    QTest::newRow("plain text injected behind the STARTTLS go-ahead")
        << P::Opportunistic << false << true << false
        << with({{"STARTTLS", say("220 go ahead\r\n250-smtp.test\r\n250 AUTH PLAIN\r\n", Then::StartTls)}}) << false
        << Lines{};
    // The plain script never offers STARTTLS, so a required policy cannot be met.
    QTest::newRow("TLS required, none offered")
        << P::Required << false << true << false << Replies{} << false << Lines{};
    // With TLS from the connect onward, even the first EHLO is inside TLS, so plainLogin fits as
    // it stands.
    QTest::newRow("implicit TLS") << P::Implicit << true << true << false
                                  << Replies{{"EHLO", say("250-smtp.test\r\n250 AUTH PLAIN\r\n")},
                                             {"AUTH", say("235 ok\r\n")}}
                                  << true << plainLogin;
}

void TestMMSender::tls()
{
    QFETCH(TlsPolicy, policy);
    QFETCH(bool, serverImplicit);
    QFETCH(bool, trustServer);
    QFETCH(bool, wrongHost);
    QFETCH(Replies, overrides);
    QFETCH(bool, ok);
    QFETCH(Lines, tlsCommands);

    ScriptServer server;
    scriptPlainServer(server);
    server.replies.insert(overrides);
    server.implicitTls = serverImplicit;
    server.tls = m_pki.serverConfig(wrongHost);
    QVERIFY(server.start());

    MMSender sender(RealClock::instance());
    SmtpConfig config = configFor(server);
    config.tls = policy;
    config.timeoutMs = 2000;
    // Only trusted rows get a CA certificate. The others must fail verification of the test
    // server's certificate.
    if (trustServer)
        config.caCertificates = {wrongHost ? m_pki.wrongHostCert : m_pki.localCert};
    QCOMPARE(runSend(sender, config), ok);

    // Lines the server received inside TLS, in arrival order.
    const auto linesInTls = [&server] {
        Lines inTls;
        for (const ScriptServer::Received& r : std::as_const(server.received)) {
            if (r.inTls)
                inTls.append(r.line);
        }
        return inTls;
    };
    QTRY_COMPARE(linesInTls(), tlsCommands);
    // Neither the login nor the message ever goes in the clear.
    for (const QByteArray& secret : {QByteArray("AUTH"), QByteArray("YWxp"), kPlainCredentials, QByteArray("MAIL")})
        QVERIFY2(!server.sawInClear(secret), secret.constData());
}

void TestMMSender::unusableAddressFailsAfterGreeting_data()
{
    // Each row has a sender or recipient that the address rules reject. The session gets as far as
    // EHLO, then QUIT, and no MAIL is sent.
    QTest::addColumn<QString>("returnAddress");
    QTest::addColumn<QString>("to");
    QTest::newRow("empty sender") << QString() << u"bob@example.test"_s;
    QTest::newRow("empty recipient") << u"alice@example.test"_s << QString();
    QTest::newRow("recipient smuggling a command")
        << u"alice@example.test"_s << u"bob@example.test>\r\nRCPT TO:<eve@evil.test"_s;
    QTest::newRow("sender with a line end") << u"alice@example.test\r\nRSET"_s << u"bob@example.test"_s;
    QTest::newRow("recipient with a space") << u"alice@example.test"_s << u"bob smith@example.test"_s;
}

void TestMMSender::unusableAddressFailsAfterGreeting()
{
    QFETCH(QString, returnAddress);
    QFETCH(QString, to);
    ScriptServer server;
    scriptPlainServer(server);
    QVERIFY(server.start());

    MMSender sender(RealClock::instance());
    SmtpConfig config = configFor(server);
    config.returnAddress = returnAddress;
    QCOMPARE(runSend(sender, config, {to, u"s"_s, u"b"_s}), false);
    QTRY_COMPARE(server.lines(), (Lines{"EHLO alice", "QUIT"}));
}

void TestMMSender::heloName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("ehlo");
    // The name is trimmed. Empty names and names with a space, a character beyond ASCII, a line
    // end or an "@" are replaced by the local address literal, here loopback.
    QTest::newRow("a name") << u"alice"_s << QByteArray("EHLO alice");
    QTest::newRow("a domain, spaces around") << u" host.example.test "_s << QByteArray("EHLO host.example.test");
    QTest::newRow("empty: own address") << QString() << QByteArray("EHLO [127.0.0.1]");
    QTest::newRow("with a space: own address") << u"Alice Smith"_s << QByteArray("EHLO [127.0.0.1]");
    QTest::newRow("beyond ASCII: own address") << u"Jörg"_s << QByteArray("EHLO [127.0.0.1]");
    QTest::newRow("with a line end: own address") << u"a\r\nRSET"_s << QByteArray("EHLO [127.0.0.1]");
    QTest::newRow("a mail address: own address") << u"alice@example.test"_s << QByteArray("EHLO [127.0.0.1]");
}

void TestMMSender::heloName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, ehlo);
    ScriptServer server;
    scriptPlainServer(server);
    QVERIFY(server.start());
    MMSender sender(RealClock::instance());
    SmtpConfig config = configFor(server);
    config.heloName = name;
    QCOMPARE(runSend(sender, config), true);
    // value(0) gives an empty array if nothing was logged, which fails the comparison.
    QCOMPARE(server.lines().value(0), ehlo);
}

// A recipient with a local part beyond ASCII is sent only when the server lists SMTPUTF8. MAIL
// then carries the SMTPUTF8 parameter, and RCPT keeps the UTF-8 local part with the domain in
// ASCII form.
void TestMMSender::utf8Mailbox_data()
{
    QTest::addColumn<QByteArray>("ehlo");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("mail");
    QTest::newRow("server takes UTF-8") << QByteArray("250-smtp.test\r\n250 SMTPUTF8\r\n") << true
                                        << QByteArray("MAIL FROM:<alice@example.test> SMTPUTF8");
    QTest::newRow("server does not") << QByteArray("250-smtp.test\r\n250 8BITMIME\r\n") << false << QByteArray();
}

void TestMMSender::utf8Mailbox()
{
    QFETCH(QByteArray, ehlo);
    QFETCH(bool, ok);
    QFETCH(QByteArray, mail);
    ScriptServer server;
    scriptPlainServer(server);
    server.replies.insert("EHLO", say(ehlo));
    QVERIFY(server.start());
    MMSender sender(RealClock::instance());
    QCOMPARE(runSend(sender, configFor(server), {u"Jörg <jörg@bücher.example>"_s, u"s"_s, u"b"_s}), ok);
    // Waits until the session has ended so the checks see every line.
    QTRY_VERIFY(server.lines().contains("QUIT"));
    // When the server lacks SMTPUTF8, QUIT follows right after EHLO.
    QCOMPARE(server.lines().value(1), ok ? mail : QByteArray("QUIT"));
    if (ok)
        QCOMPARE(server.lines().value(2), QString(u"RCPT TO:<jörg@xn--bcher-kva.example>"_s).toUtf8());
}

void TestMMSender::floodEndsSending()
{
    ScriptServer server;
    scriptPlainServer(server);
    // The greeting opens a multi-line reply and the server keeps sending. The send must end within
    // kPromptMs.
    server.greeting = say("220-", Then::Flood);
    QVERIFY(server.start());
    MMSender sender(RealClock::instance());
    SmtpConfig config = configFor(server);
    config.timeoutMs = 60'000; // the flood must end it, not the time-out
    QCOMPARE(runSend(sender, config), false);
}

void TestMMSender::unreachableServer()
{
    // Starting and then closing the server yields a port with nothing listening. A refused
    // connection must end the send well before the 60 s time-out.
    ScriptServer closed;
    QVERIFY(closed.start());
    SmtpConfig config = configFor(closed);
    closed.close();
    config.timeoutMs = 60'000;
    MMSender sender(RealClock::instance());
    QCOMPARE(runSend(sender, config), false);
}

void TestMMSender::secondSendWhileBusyIsIgnored()
{
    ScriptServer server;
    scriptPlainServer(server);
    QVERIFY(server.start());
    MMSender sender(RealClock::instance());
    QSignalSpy spy(&sender, &MMSender::finished);
    sender.send(configFor(server), kMessage);
    // A second send while the first is in progress is ignored. Even after two short time-outs
    // there is only one result, one connection, and none of the second message's text in the data.
    sender.send(configFor(server), {u"eve@example.test"_s, u"other"_s, u"other"_s});
    QVERIFY(spy.wait(kPromptMs));
    QTest::qWait(2 * kShortTimeoutMs);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toBool(), true);
    QCOMPARE(server.connections, 1);
    QVERIFY(!server.data.contains("other"));
}

// The .moc include supplies the meta-object for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestMMSender)
#include "test_mm_sender.moc"
