// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Mail sending against a real aiosmtpd in each of its modes (started by tests/peers/run-with-peers.sh). The peer
// stores each message exactly as it arrived, after undoing the dot-stuffing.
#include "net/mm_sender.h"
#include "platform/clock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets TlsPolicy travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(TlsPolicy)

namespace {
// The subject is non-ASCII and the body has a bare `\n` and a line starting with a dot, so one
// message exercises header encoding, line-ending conversion and dot-stuffing.
const MailMessage kMessage{u"Bob Example <bob@example.test>"_s, u"Grüße: tea at four"_s,
                           u"Tea is ready.\n.and a line that starts with a dot"_s};

// What the server must receive, but for the Date and Message-ID made at sending time.
const QByteArray kExpected = "Date: {date}\r\n"
                             "From: alice@example.test\r\n"
                             "To: Bob Example <bob@example.test>\r\n"
                             "Subject: =?UTF-8?B?R3LDvMOfZTogdGVhIGF0IGZvdXI=?=\r\n"
                             "Message-ID: {id}\r\n"
                             "X-Mailer: Nudgel! 4.1\r\n"
                             "MIME-Version: 1.0\r\n"
                             "Content-Type: text/plain; charset=UTF-8\r\n"
                             "Content-Transfer-Encoding: 7bit\r\n"
                             "\r\n"
                             "Tea is ready.\r\n"
                             ".and a line that starts with a dot\r\n";

// Each peer mode writes into its own folder under SMTP_DIR.
QString modeDir(const QString& mode)
{
    return qEnvironmentVariable("SMTP_DIR") + u'/' + mode;
}

// The peer numbers its stored messages from 1, so this count also gives the number of the next
// file.
int storedCount(const QString& mode)
{
    return int(QDir(modeDir(mode)).entryList({u"*.eml"_s}, QDir::Files).size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which then fails the comparisons instead of
    // stopping the test here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestSmtpPeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void send_data();
    void send();

private:
    QSslCertificate m_ca;
};

void TestSmtpPeer::initTestCase()
{
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(qEnvironmentVariable("SMTP_CA"));
    QVERIFY2(ca.size() == 1, "run through tests/peers/run-with-peers.sh smtp");
    m_ca = ca.first();
}

void TestSmtpPeer::send_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("portVariable");
    QTest::addColumn<TlsPolicy>("policy");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("trust");
    QTest::addColumn<bool>("ok");
    using P = TlsPolicy;
    const QString pw = u"alicepw"_s;
    // The peer in "plain" mode has no TLS, so the opportunistic policy sends in the clear without
    // any trusted authority.
    QTest::newRow("plain") << u"plain"_s << QByteArray("SMTP_PLAIN_PORT") << P::Opportunistic << pw << false << true;
    QTest::newRow("STARTTLS, AUTH PLAIN")
        << u"starttls-auth"_s << QByteArray("SMTP_STARTTLS_PORT") << P::Required << pw << true << true;
    QTest::newRow("STARTTLS, AUTH LOGIN")
        << u"starttls-login"_s << QByteArray("SMTP_LOGIN_PORT") << P::Opportunistic << pw << true << true;
    QTest::newRow("implicit TLS, AUTH") << u"smtps-auth"_s << QByteArray("SMTP_SMTPS_PORT") << P::Implicit << pw << true
                                        << true;
    // This peer refuses EHLO; the sender must retry with HELO and still deliver.
    QTest::newRow("EHLO refused, HELO") << u"helo-only"_s << QByteArray("SMTP_HELO_PORT") << P::Opportunistic << pw
                                        << false << true;
    QTest::newRow("wrong password") << u"starttls-auth"_s << QByteArray("SMTP_STARTTLS_PORT") << P::Opportunistic
                                    << u"nope"_s << true << false;
    // An untrusted certificate on a STARTTLS server makes sending fail rather than continue
    // unencrypted.
    QTest::newRow("certificate not trusted")
        << u"starttls-auth"_s << QByteArray("SMTP_STARTTLS_PORT") << P::Opportunistic << pw << false << false;
    QTest::newRow("TLS required, server has none")
        << u"plain"_s << QByteArray("SMTP_PLAIN_PORT") << P::Required << pw << false << false;
}

void TestSmtpPeer::send()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, portVariable);
    QFETCH(TlsPolicy, policy);
    QFETCH(QString, password);
    QFETCH(bool, trust);
    QFETCH(bool, ok);

    SmtpConfig config;
    config.host = u"127.0.0.1"_s;
    config.port = qEnvironmentVariableIntValue(portVariable.constData());
    QVERIFY(config.port > 0);
    config.heloName = u"alice"_s;
    config.user = u"alice"_s;
    config.password = password;
    config.returnAddress = u"alice@example.test"_s;
    config.timeoutMs = 10'000;
    config.tls = policy;
    if (trust)
        config.caCertificates = {m_ca};

    // Counted before sending, so the check below sees exactly one new file on success and none on
    // failure.
    const int before = storedCount(mode);
    MMSender sender(RealClock::instance());
    QSignalSpy spy(&sender, &MMSender::finished);
    sender.send(config, kMessage);
    QVERIFY(spy.wait(20'000));
    QCOMPARE(spy.first().first().toBool(), ok);
    QCOMPARE(storedCount(mode), before + (ok ? 1 : 0));
    if (!ok)
        return;

    // The message just stored is number before+1; for example, with 2 files already there, it
    // reads "3.eml" and "3.json".
    const QString base = modeDir(mode) + u'/' + QString::number(before + 1);
    const QByteArray received = readFile(base + u".eml"_s);
    // Takes the Date value and the bracketed Message-ID. DotMatchesEverythingOption lets `.*` run
    // across the From, To and Subject lines between them.
    const QRegularExpressionMatch stamps =
        QRegularExpression(u"^Date: ([^\r\n]+)\r\n.*\r\nMessage-ID: (<[^\r\n]+>)\r\n"_s,
                           QRegularExpression::DotMatchesEverythingOption)
            .match(QString::fromUtf8(received));
    QVERIFY2(stamps.hasMatch(), received.constData());
    QByteArray expected = kExpected;
    // Puts the received stamps into the template, so the byte comparison checks every other
    // header, the CRLF line endings and the body exactly.
    expected.replace("{date}", stamps.captured(1).toLatin1()).replace("{id}", stamps.captured(2).toLatin1());
    QCOMPARE(received, expected);
    // The Date value must also parse as an RFC 2822 date, which the template substitution alone
    // does not check.
    QVERIFY(QDateTime::fromString(stamps.captured(1), Qt::RFC2822Date).isValid());

    // The peer keeps the SMTP envelope beside the message. The recipient is the bare address taken
    // from the To line, and `helo` is the configured heloName.
    const QJsonObject envelope = QJsonDocument::fromJson(readFile(base + u".json"_s)).object();
    QCOMPARE(envelope.value(u"mail_from"_s).toString(), u"alice@example.test"_s);
    QCOMPARE(envelope.value(u"rcpt_tos"_s).toArray(), QJsonArray{u"bob@example.test"_s});
    QCOMPARE(envelope.value(u"helo"_s).toString(), u"alice"_s);
}

QTEST_GUILESS_MAIN(TestSmtpPeer)
#include "test_smtp_peer.moc"
