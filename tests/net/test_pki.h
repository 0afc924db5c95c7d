// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

// Certificates made for one test run with the openssl tool: nothing is kept between runs.
// Each certificate is self-signed, so trusting it makes it its own authority.
struct TestPki
{
    // For "localhost" and 127.0.0.1.
    QSslCertificate localCert;
    QSslKey localKey;
    // For "wrong.test" only: trusted, but not for the host the clients connect to.
    QSslCertificate wrongHostCert;
    QSslKey wrongHostKey;

    // Makes the certificates in `dir`; false (with the reason in `error`) when openssl is missing or fails.
    bool make(const QString& dir, QString* error);

    QSslConfiguration serverConfig(bool wrongHost = false) const;
};
