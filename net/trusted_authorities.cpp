// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/trusted_authorities.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
// A bundle of every public authority is a few hundred kilobytes; more is no certificate file.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;
// A certificate folder holds one file per authority (and a link per hash); a few thousand at most.
constexpr int kMaxFilesPerFolder = 4096;

QList<QSslCertificate> readFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileSize)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<QSslCertificate> certificates = QSslCertificate::fromData(bytes, QSsl::Pem);
    if (certificates.isEmpty())
        certificates = QSslCertificate::fromData(bytes, QSsl::Der);
    return certificates;
}

QList<QSslCertificate> readFolder(const QString& path)
{
    QList<QSslCertificate> certificates;
    QSet<QString> seen;
    const QFileInfoList files = QDir(path).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (qsizetype i = 0; i < files.size() && i < kMaxFilesPerFolder; ++i) {
        // The hashed names (abcd1234.0) are links to files beside them or elsewhere: each file is read once.
        const QString real = files[i].canonicalFilePath();
        if (seen.contains(real))
            continue;
        seen.insert(real);
        certificates += readFile(real);
    }
    return certificates;
}

// What the sources are and when each last changed: a file's or folder's path, modification time and size. A
// bundle replaced by the system's update, or a certificate added to or removed from a folder, changes it.
QStringList stampOf(const QString& envFile, const QStringList& folders, const QString& caFile)
{
    QStringList stamp;
    for (const QString& path : QStringList{envFile} + folders + QStringList{caFile}) {
        const QFileInfo info(path);
        stamp << path + u'|' + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'|' +
                     QString::number(info.size());
    }
    return stamp;
}

QList<QSslCertificate> readAll(const QString& envFile, const QStringList& folders, const QString& caFile)
{
    QList<QSslCertificate> certificates;
    if (!envFile.isEmpty())
        certificates += readFile(envFile);
    for (const QString& folder : folders)
        certificates += readFolder(folder);
    if (!caFile.isEmpty())
        certificates += readFile(caFile);
    // The variables often name the system's own bundle and folder, which hold the same authorities twice.
    QList<QSslCertificate> unique;
    QSet<QSslCertificate> seen;
    for (const QSslCertificate& certificate : std::as_const(certificates)) {
        if (!seen.contains(certificate)) {
            seen.insert(certificate);
            unique.append(certificate);
        }
    }
    return unique;
}
} // namespace

QList<QSslCertificate> extraCertificateAuthorities(const QString& caFile)
{
    // Reading and parsing a bundle of every public authority (SSL_CERT_FILE often names one) takes a good part of
    // a second: it is done again only when a source changed, not for every mail, mailbox or time action.
    static QMutex mutex;
    static QStringList lastStamp;
    static QList<QSslCertificate> lastRead;
    const QString envFile = qEnvironmentVariable("SSL_CERT_FILE");
    // Like PATH: several folders, separated by colons.
    const QStringList folders = qEnvironmentVariable("SSL_CERT_DIR").split(u':', Qt::SkipEmptyParts);
    const QString ownFile = caFile.trimmed();
    const QStringList stamp = stampOf(envFile, folders, ownFile);
    const QMutexLocker lock(&mutex);
    if (stamp != lastStamp) {
        lastRead = readAll(envFile, folders, ownFile);
        lastStamp = stamp;
    }
    return lastRead;
}
