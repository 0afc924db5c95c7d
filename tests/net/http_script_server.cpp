// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/net/http_script_server.h"

#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

HttpScriptServer::HttpScriptServer(QObject* parent) : QTcpServer(parent)
{
}

bool HttpScriptServer::start()
{
    return listen(QHostAddress::LocalHost);
}

QString HttpScriptServer::url(const QString& path) const
{
    return u"http://127.0.0.1:%1%2"_s.arg(serverPort()).arg(path);
}

HttpScriptServer::Answer HttpScriptServer::reply(int status, const QByteArray& body, const QByteArray& headers)
{
    return {"HTTP/1.1 " + QByteArray::number(status) +
                " Scripted\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body,
            0};
}

void HttpScriptServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    socket->setProperty("buffer", QByteArray());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void HttpScriptServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            break;
        Request request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < end + 4 + length)
            break;
        request.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        requests.append(request);
        const Answer a = answer ? answer(request) : reply(404);
        socket->write(a.raw);
        if (a.floodBytes > 0) {
            auto left = std::make_shared<qint64>(a.floodBytes);
            const QByteArray chunk(64 * 1024, 'x');
            const auto more = [socket, left, chunk] {
                while (*left > 0 && socket->bytesToWrite() < 4 * chunk.size()) {
                    socket->write(chunk);
                    *left -= chunk.size();
                }
            };
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
        }
        if (a.trickleMs > 0) {
            auto* drip = new QTimer(socket);
            connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            drip->start(a.trickleMs);
        }
    }
    socket->setProperty("buffer", buffer);
}
