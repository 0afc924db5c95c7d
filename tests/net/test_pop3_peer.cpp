// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The mailbox check against a real Dovecot (started by tests/peers/run-with-peers.sh).
#include "net/mail_checker.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets TlsPolicy travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(TlsPolicy)

class TestPop3Peer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();

private:
    QSslCertificate m_ca;
};

void TestPop3Peer::initTestCase()
{
    // POP3_CA names the authority the peer's certificates trust. An unset variable gives an empty
    // path, so the size check fails with the hint to use the runner script.
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(qEnvironmentVariable("POP3_CA"));
    QVERIFY2(ca.size() == 1, "run through tests/peers/run-with-peers.sh pop3");
    m_ca = ca.first();
}

void TestPop3Peer::check_data()
{
    QTest::addColumn<QByteArray>("portVariable");
    QTest::addColumn<QString>("host");
    QTest::addColumn<TlsPolicy>("policy");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("trust");
    // `count` is the message count the checker reports, or -1 where the check must fail.
    QTest::addColumn<int>("count");
    using P = TlsPolicy;
    const QString ip = u"127.0.0.1"_s;
    const QString alice = u"alice"_s;
    const QString pw = u"alicepw"_s;
    QTest::newRow("STLS, 3 messages") << QByteArray("POP3_PORT") << ip << P::Opportunistic << alice << pw << true << 3;
    QTest::newRow("STLS, empty mailbox") << QByteArray("POP3_PORT") << ip << P::Opportunistic << u"bob"_s << u"bobpw"_s
                                         << true << 0;
    // Connects by name instead of by address, with TLS required.
    QTest::newRow("STLS, by host name") << QByteArray("POP3_PORT") << u"localhost"_s << P::Required << alice << pw
                                        << true << 3;
    QTest::newRow("POP3S, 3 messages") << QByteArray("POP3S_PORT") << ip << P::Implicit << alice << pw << true << 3;
    QTest::newRow("wrong password") << QByteArray("POP3_PORT") << ip << P::Opportunistic << alice << u"nope"_s << true
                                    << -1;
    QTest::newRow("unknown user") << QByteArray("POP3_PORT") << ip << P::Opportunistic << u"carol"_s << pw << true
                                  << -1;
    // An untrusted certificate on a server that offers STLS fails the check instead of falling
    // back to a plain login.
    QTest::newRow("STLS, certificate not trusted")
        << QByteArray("POP3_PORT") << ip << P::Opportunistic << alice << pw << false << -1;
    QTest::newRow("POP3S, certificate not trusted")
        << QByteArray("POP3S_PORT") << ip << P::Implicit << alice << pw << false << -1;
    // The server offers no TLS, so the opportunistic policy logs in plainly and still counts three
    // messages; with Required, the next row fails.
    QTest::newRow("server without TLS: plain login")
        << QByteArray("POP3_NOTLS_PORT") << ip << P::Opportunistic << alice << pw << false << 3;
    QTest::newRow("server without TLS, TLS required")
        << QByteArray("POP3_NOTLS_PORT") << ip << P::Required << alice << pw << false << -1;
}

void TestPop3Peer::check()
{
    QFETCH(QByteArray, portVariable);
    QFETCH(QString, host);
    QFETCH(TlsPolicy, policy);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, trust);
    QFETCH(int, count);

    MailboxConfig config;
    config.host = host;
    // qEnvironmentVariableIntValue gives 0 for an unset or non-numeric variable, so the check
    // below stops a row whose port variable the runner did not set.
    config.port = qEnvironmentVariableIntValue(portVariable.constData());
    QVERIFY(config.port > 0);
    config.user = user;
    config.password = password;
    config.tls = policy;
    config.timeoutMs = 10'000;
    // Without `trust` no extra authority is given, which is what the two "not trusted" rows rely
    // on.
    if (trust)
        config.caCertificates = {m_ca};

    MailChecker checker;
    QSignalSpy spy(&checker, &MailChecker::finished);
    checker.check(config);
    // The 20 s wait is twice the client's own 10 s timeout, so a hanging server still ends in a
    // `finished` signal, not a spy timeout.
    QVERIFY(spy.wait(20'000));
    // The first argument of the first `finished` emission is the count, with -1 on failure.
    QCOMPARE(spy.first().first().toInt(), count);
}

QTEST_GUILESS_MAIN(TestPop3Peer)
#include "test_pop3_peer.moc"
