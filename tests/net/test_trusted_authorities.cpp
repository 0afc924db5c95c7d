// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Which certificate authorities the TLS clients trust besides the system's: SSL_CERT_FILE, SSL_CERT_DIR and the
// CAFile setting, in PEM or DER.
#include "net/trusted_authorities.h"
#include "tests/net/test_pki.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// QVERIFY inside a void helper only returns from the helper on failure; the calling slot keeps
// running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestTrustedAuthorities : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestPki m_pki;

private slots:
    void initTestCase()
    {
        QString error;
        // The m_pki.make() call needs the openssl tool; without it, every case is skipped instead
        // of failed.
        if (!m_pki.make(m_dir.path(), &error))
            QSKIP(qPrintable(error));
        // Two folders as OpenSSL reads them: a file per authority and a hashed link to it, which counts once.
        QDir().mkpath(m_dir.filePath(u"certs1"_s));
        // certs2 holds a .crt file with no hashed link, so it is found by its file name alone.
        QDir().mkpath(m_dir.filePath(u"certs2"_s));
        writeFile(m_dir.filePath(u"certs1/local.pem"_s), m_pki.localCert.toPem());
        QVERIFY(QFile::link(u"local.pem"_s, m_dir.filePath(u"certs1/1a2b3c4d.0"_s)));
        writeFile(m_dir.filePath(u"certs2/wrong.crt"_s), m_pki.wrongHostCert.toPem());
        // The same two certificates also sit at the top level in PEM and DER, beside a file that
        // is not a certificate, for the single-file cases.
        writeFile(m_dir.filePath(u"local.pem"_s), m_pki.localCert.toPem());
        writeFile(m_dir.filePath(u"wrong.der"_s), m_pki.wrongHostCert.toDer());
        writeFile(m_dir.filePath(u"garbage.pem"_s), "not a certificate"_ba);
    }
    // The machine's own settings of the two variables stay out of the cases.
    void init()
    {
        qunsetenv("SSL_CERT_FILE");
        qunsetenv("SSL_CERT_DIR");
    }

    void sources_data()
    {
        QTest::addColumn<QString>("certFile");
        QTest::addColumn<QString>("certDir");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QStringList>("expected"); // "local" and "wrong", in order
        QTest::newRow("none") << QString() << QString() << QString() << QStringList();
        QTest::newRow("setting, PEM") << QString() << QString() << u"local.pem"_s << QStringList{u"local"_s};
        QTest::newRow("setting, DER") << QString() << QString() << u"wrong.der"_s << QStringList{u"wrong"_s};
        QTest::newRow("SSL_CERT_FILE") << u"local.pem"_s << QString() << QString() << QStringList{u"local"_s};
        QTest::newRow("SSL_CERT_DIR, two folders")
            << QString() << u"certs1:certs2"_s << QString() << QStringList{u"local"_s, u"wrong"_s};
        // Local comes from both certs1 and the setting, yet appears once; wrong, from
        // SSL_CERT_FILE, comes first.
        QTest::newRow("all together, each once")
            << u"wrong.der"_s << u"certs1"_s << u"local.pem"_s << QStringList{u"wrong"_s, u"local"_s};
        QTest::newRow("missing and unreadable files add nothing")
            << u"missing.pem"_s << u"no-such-folder"_s << u"garbage.pem"_s << QStringList();
    }
    void sources()
    {
        QFETCH(QString, certFile);
        QFETCH(QString, certDir);
        QFETCH(QString, caFile);
        QFETCH(QStringList, expected);
        // Empty names stay empty, so an unused source stays unset and caFile stays empty.
        const auto inDir = [&](const QString& name) { return name.isEmpty() ? name : m_dir.filePath(name); };
        if (!certFile.isEmpty())
            qputenv("SSL_CERT_FILE", QFile::encodeName(inDir(certFile)));
        if (!certDir.isEmpty()) {
            QStringList folders;
            // Each colon-separated folder is made absolute on its own before the list is joined
            // again.
            for (const QString& folder : certDir.split(u':'))
                folders << inDir(folder);
            qputenv("SSL_CERT_DIR", QFile::encodeName(folders.join(u':')));
        }
        QStringList got;
        for (const QSslCertificate& certificate : extraCertificateAuthorities(inDir(caFile)))
            got << (certificate == m_pki.localCert       ? u"local"_s
                    : certificate == m_pki.wrongHostCert ? u"wrong"_s
                                                         : u"?"_s);
        QCOMPARE(got, expected);
    }

    // The authorities are read once and kept, but a bundle the system replaces is read again.
    void aChangedSourceIsReadAgain()
    {
        const QString bundle = m_dir.filePath(u"bundle.pem"_s);
        writeFile(bundle, m_pki.localCert.toPem());
        qputenv("SSL_CERT_FILE", QFile::encodeName(bundle));
        // The second call must give the same result from what was kept.
        QCOMPARE(extraCertificateAuthorities({}), QList<QSslCertificate>{m_pki.localCert});
        QCOMPARE(extraCertificateAuthorities({}), QList<QSslCertificate>{m_pki.localCert});
        writeFile(bundle, m_pki.wrongHostCert.toPem());
        QFile file(bundle);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Moving the modification time 5 s ahead makes the rewrite visible even when both writes
        // fall within the same file-time tick.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(extraCertificateAuthorities({}), QList<QSslCertificate>{m_pki.wrongHostCert});
    }
};

QTEST_GUILESS_MAIN(TestTrustedAuthorities)
#include "test_trusted_authorities.moc"
