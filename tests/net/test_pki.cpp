// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/net/test_pki.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {
// Writes the key and certificate files under `dir`, named after `name`, then reads both back into
// `cert` and `key`; on any failure it returns false with the reason in `error`, and `cert` and
// `key` may be left unset.
bool makeSelfSigned(const QString& dir, const QString& name, const QString& subjectAltName, QSslCertificate* cert,
                    QSslKey* key, QString* error)
{
    const QString keyPath = QDir(dir).filePath(name + u".key"_s);
    const QString certPath = QDir(dir).filePath(name + u".crt"_s);
    QProcess openssl;
    // Elliptic-curve keys: made in milliseconds, where RSA takes a noticeable part of a second.
    openssl.start(u"openssl"_s,
                  {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                   u"-nodes"_s, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN="_s + name, u"-addext"_s,
                   u"subjectAltName="_s + subjectAltName, u"-keyout"_s, keyPath, u"-out"_s, certPath});
    // Covers three failures: the process ran past 30 s, exited non-zero, or never started, as when
    // the tool is missing. In the last case waitForFinished returns false and errorString()
    // carries the reason, so the message joins it with stderr.
    if (!openssl.waitForFinished(30'000) || openssl.exitCode() != 0) {
        *error = u"openssl failed: "_s + QString::fromLocal8Bit(openssl.readAllStandardError()) + openssl.errorString();
        return false;
    }
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(certPath);
    QFile keyFile(keyPath);
    // The file must hold exactly one certificate. The key is read as EC to match `-newkey ec`, and
    // `-nodes` leaves it unencrypted, so no passphrase is needed.
    if (certs.size() != 1 || !keyFile.open(QIODevice::ReadOnly)) {
        *error = u"cannot read the made certificate"_s;
        return false;
    }
    *cert = certs.first();
    *key = QSslKey(keyFile.readAll(), QSsl::Ec);
    if (key->isNull()) {
        *error = u"cannot read the made key"_s;
        return false;
    }
    return true;
}
} // namespace

bool TestPki::make(const QString& dir, QString* error)
{
    // `&&` makes the "wrong.test" pair only after the localhost pair succeeds, so `error` holds
    // the first failure.
    return makeSelfSigned(dir, u"localhost"_s, u"DNS:localhost,IP:127.0.0.1"_s, &localCert, &localKey, error) &&
           makeSelfSigned(dir, u"wrong.test"_s, u"DNS:wrong.test"_s, &wrongHostCert, &wrongHostKey, error);
}

QSslConfiguration TestPki::serverConfig(bool wrongHost) const
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(wrongHost ? wrongHostCert : localCert);
    config.setPrivateKey(wrongHost ? wrongHostKey : localKey);
    // VerifyNone keeps the test server from asking clients for a certificate; only the client's
    // checks of the server are under test.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}
