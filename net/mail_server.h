// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "net/tls_policy.h"

#include <QList>
#include <QSslCertificate>
#include <QString>

// Where a mail client finds its server and how it logs in there: what the mailbox check and the sending of mail
// share. The actions fill it from the settings.
struct MailServerConfig
{
    QString host;
    int port = 0;
    // Login; never sent in the clear to a server that offers TLS.
    QString user;
    QString password;
    // Bounds each wait: connecting, every TLS handshake and every answer.
    int timeoutMs = 3 * 60'000;
    TlsPolicy tls = TlsPolicy::Opportunistic;
    // Trusted in addition to the system's certificate authorities.
    QList<QSslCertificate> caCertificates;
};
