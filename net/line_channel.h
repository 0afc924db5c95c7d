// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "net/mail_server.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QTimer>

class QSslSocket;

// One connection to a line-based server (POP3, SMTP): connect, optionally in TLS from the first byte, switch to TLS
// later, send command lines and receive reply lines.
//
// Every wait (connecting, a TLS handshake, the answer to a command) is bounded by the time-out, counted from the
// moment the wait starts, so a server that says nothing or trickles its answer ends the exchange. Lines are limited
// to kMaxLineLength bytes; a longer one ends the exchange at once, so a flood costs no more than one line of memory.
// Server certificates are checked against the system's trusted authorities plus the extra ones given, and against
// the host name. After the first failure the channel is closed and reports nothing further.
class LineChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxLineLength = 4096;

    struct Options
    {
        QString host;
        quint16 port = 0;
        bool implicitTls = false;
        QList<QSslCertificate> caCertificates;
        int timeoutMs = 0;

        // For a mail client's server; `implicitTlsPort` is the port that speaks TLS from the first byte.
        static Options forServer(const MailServerConfig& config, int implicitTlsPort)
        {
            Options options;
            options.host = config.host.trimmed();
            options.port = static_cast<quint16>(config.port);
            options.implicitTls = config.tls == TlsPolicy::Implicit || config.port == implicitTlsPort;
            options.caCertificates = config.caCertificates;
            options.timeoutMs = config.timeoutMs;
            return options;
        }
    };

    explicit LineChannel(QObject* parent = nullptr);
    ~LineChannel() override;

    // Starts connecting; ready() or failed() follows.
    void open(const Options& options);
    // Sends one line (CRLF is added) and starts the wait for its answer.
    void sendLine(const QByteArray& line);
    // Sends bytes as they are (a message body) and starts the wait for the answer.
    void sendRaw(const QByteArray& bytes);
    // Starts the TLS handshake on the open connection; encrypted() or failed() follows. Anything the server sent
    // after the answer that allowed it is refused: it would be taken as coming from inside the encrypted session.
    void startTls();
    bool isOpen() const { return m_socket != nullptr; }
    // Why the last exchange failed, in words ("host not found: mail.example.org", "time-out: ..."); empty while
    // nothing failed.
    QString problem() const { return m_problem; }
    bool isEncrypted() const;
    QHostAddress localAddress() const;
    // Ends the connection after what was sent has gone out. No further signals.
    void closeGracefully();
    // Drops the connection at once. No further signals.
    void abort();

signals:
    void ready();
    void lineReceived(const QByteArray& line);
    void encrypted();
    void failed();

private:
    void onReadyRead();
    void fail(const QString& why);
    void socketFailed();
    void armWait();
    void detachSocket();

    QSslSocket* m_socket = nullptr;
    QTimer m_wait;
    QByteArray m_buffer;
    Options m_options;
    bool m_tlsPending = false;
    QString m_problem;
};
