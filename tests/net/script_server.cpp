// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/net/script_server.h"

#include <QHostAddress>

namespace {
// A flood stops here, far beyond anything a client should read.
constexpr qint64 kFloodLimit = qint64(64) * 1024 * 1024;
} // namespace

ScriptServer::ScriptServer(QObject* parent) : QTcpServer(parent)
{
}

ScriptServer::~ScriptServer()
{
    if (m_socket)
        m_socket->abort();
}

bool ScriptServer::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QList<QByteArray> ScriptServer::lines() const
{
    QList<QByteArray> out;
    for (const Received& r : received)
        out.append(r.line);
    return out;
}

bool ScriptServer::sawInClear(const QByteArray& prefix) const
{
    for (const Received& r : received) {
        if (!r.inTls && r.line.startsWith(prefix))
            return true;
    }
    return false;
}

void ScriptServer::incomingConnection(qintptr socketDescriptor)
{
    if (m_socket)
        m_socket->abort();
    ++connections;
    m_buffer.clear();
    m_followUps.clear();
    m_inData = false;
    m_flooding = false;
    m_flooded = 0;

    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    socket->setSslConfiguration(tls);
    m_socket = socket;
    connect(socket, &QSslSocket::readyRead, this, &ScriptServer::onReadyRead);
    connect(socket, &QSslSocket::bytesWritten, this, &ScriptServer::flood);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // A client that refuses our certificate ends the handshake; that is what some tests want to see.
    connect(socket, &QSslSocket::sslErrors, socket, [] {});
    if (implicitTls) {
        connect(socket, &QSslSocket::encrypted, this, [this] { send(greeting); });
        socket->startServerEncryption();
    } else {
        send(greeting);
    }
}

void ScriptServer::send(const Reply& reply)
{
    if (!m_socket)
        return;
    if (!reply.text.isEmpty())
        m_socket->write(reply.text);
    m_followUps = reply.followUps;
    switch (reply.then) {
    case Then::Nothing:
        break;
    case Then::StartTls:
        m_socket->startServerEncryption();
        break;
    case Then::Close:
        m_socket->disconnectFromHost();
        break;
    case Then::Flood:
        m_flooding = true;
        flood();
        break;
    case Then::Data:
        m_inData = true;
        break;
    }
}

void ScriptServer::flood()
{
    if (!m_flooding || !m_socket || m_flooded > kFloodLimit)
        return;
    // Keep a little in flight; bytesWritten brings us back for more.
    if (m_socket->bytesToWrite() < 2 * floodChunk.size()) {
        m_socket->write(floodChunk);
        m_flooded += floodChunk.size();
    }
}

void ScriptServer::onReadyRead()
{
    if (!m_socket)
        return;
    m_buffer += m_socket->readAll();
    for (;;) {
        const qsizetype end = m_buffer.indexOf("\r\n");
        if (end < 0)
            return;
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        onLine(line);
        if (!m_socket)
            return;
    }
}

void ScriptServer::onLine(const QByteArray& line)
{
    if (m_inData) {
        if (line != ".") {
            data += line + "\r\n";
            return;
        }
        m_inData = false;
        send(replies.value("."));
        return;
    }
    const bool inTls = m_socket->isEncrypted();
    received.append({line, inTls});
    if (!m_followUps.isEmpty()) {
        const QByteArray answer = m_followUps.takeFirst();
        const QList<QByteArray> rest = m_followUps;
        send({answer});
        m_followUps = rest;
        return;
    }
    const QByteArray verb = line.split(' ').value(0).split(':').value(0).toUpper();
    if (inTls && replies.contains(verb + "@TLS"))
        send(replies.value(verb + "@TLS"));
    else if (replies.contains(verb))
        send(replies.value(verb));
    else
        send({unknownReply});
}
