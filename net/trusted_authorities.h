// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

// Certificate authorities trusted in addition to the system's, for every client that speaks TLS (mail now,
// calendars later): the files named by SSL_CERT_FILE and SSL_CERT_DIR (as OpenSSL programs honour them) and the
// user's own CA file (setting CAFile), each in PEM or DER form. A file that cannot be read adds nothing.
QList<QSslCertificate> extraCertificateAuthorities(const QString& caFile);
