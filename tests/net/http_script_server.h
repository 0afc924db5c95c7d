// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// An HTTP server on 127.0.0.1 whose answers a test writes by hand, for the calendar client against well-behaved,
// refusing, garbled, silent and hostile servers. It records every request line it receives.
class HttpScriptServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Answer
    {
        QByteArray raw;        // sent as it is (status line, headers, body); empty: nothing is said
        qint64 floodBytes = 0; // then this many bytes of body more, as fast as the client takes them
        int trickleMs = 0;     // then one byte of body more every so many milliseconds, without end
    };
    // Answers each request; by default 404.
    std::function<Answer(const Request&)> answer;
    QList<Request> requests;

    explicit HttpScriptServer(QObject* parent = nullptr);
    bool start();
    QString url(const QString& path) const;

    // An answer with a status, extra header lines (each ending in CRLF) and a body.
    static Answer reply(int status, const QByteArray& body = {}, const QByteArray& headers = {});

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void onReadyRead(QTcpSocket* socket);
};
