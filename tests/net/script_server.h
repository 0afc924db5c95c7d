// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

// A line-based server on 127.0.0.1 that answers each command from a table, for testing the mail clients against
// well-behaved, refusing, garbled, silent and hostile servers. It serves one connection at a time and records
// every line it receives, and whether that line came inside TLS.
class ScriptServer : public QTcpServer
{
    Q_OBJECT

public:
    enum class Then
    {
        Nothing,
        StartTls, // the answer goes out in plain text, then the TLS handshake starts
        Close,    // the answer goes out, then the server hangs up
        Flood,    // the answer goes out, then `floodChunk` without end
        Data,     // the answer goes out, then lines are collected until "." (answered from the "." entry)
    };
    struct Reply
    {
        QByteArray text; // sent as it is: include the CRLFs. Empty: the server says nothing.
        Then then = Then::Nothing;
        // Answers for the lines that follow this command, whatever they are (the steps of AUTH LOGIN).
        QList<QByteArray> followUps = {};
    };
    struct Received
    {
        QByteArray line;
        bool inTls = false;
    };

    explicit ScriptServer(QObject* parent = nullptr);
    ~ScriptServer() override;

    // Listens on a free port of 127.0.0.1.
    bool start();
    quint16 port() const { return serverPort(); }

    // Sent when a client connects (after the handshake with implicitTls).
    Reply greeting;
    // Answers by the command's first word in capitals ("USER", "MAIL"); "VERB@TLS" is looked up first inside TLS.
    QHash<QByteArray, Reply> replies;
    // The answer to a command the table does not know.
    QByteArray unknownReply;
    bool implicitTls = false;
    QSslConfiguration tls;
    QByteArray floodChunk = QByteArray(qsizetype(64) * 1024, 'A');

    // What the server saw.
    QList<Received> received;
    QByteArray data; // lines after DATA up to the ".", as they came (with their CRLFs, still dot-stuffed)
    int connections = 0;

    // The received lines, TLS or not.
    QList<QByteArray> lines() const;
    // True when a line starting with `prefix` came in plain text.
    bool sawInClear(const QByteArray& prefix) const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void send(const Reply& reply);
    void onReadyRead();
    void onLine(const QByteArray& line);
    void flood();

    QPointer<QSslSocket> m_socket;
    QByteArray m_buffer;
    QList<QByteArray> m_followUps;
    bool m_inData = false;
    bool m_flooding = false;
    qint64 m_flooded = 0;
};
