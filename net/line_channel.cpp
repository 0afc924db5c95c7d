// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/line_channel.h"

#include <QSslConfiguration>
#include <QSslSocket>

using namespace Qt::StringLiterals;

namespace {
// Bytes taken from the socket per read; lines are cut from them as they come.
constexpr qint64 kReadChunk = qint64(16) * 1024;
// How long a polite close may wait for the server before the connection is dropped.
constexpr int kCloseGraceMs = 5000;
// A time-out of zero or less (a setting of 0 minutes) would end every exchange at once.
constexpr int kFallbackTimeoutMs = 60'000;
} // namespace

LineChannel::LineChannel(QObject* parent) : QObject(parent)
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        fail(u"time-out: "_s + m_options.host + u" did not answer within "_s +
             QString::number(m_options.timeoutMs / 1000) + u" s"_s);
    });
}

LineChannel::~LineChannel()
{
    abort();
}

void LineChannel::open(const Options& options)
{
    abort();
    m_options = options;
    m_problem.clear();
    if (m_options.timeoutMs <= 0)
        m_options.timeoutMs = kFallbackTimeoutMs;

    m_socket = new QSslSocket(this);
    // We drain the socket on every readyRead; the cap only keeps Qt from buffering without end in between.
    m_socket->setReadBufferSize(4 * kReadChunk);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Setting authorities by hand stops Qt from looking up the system's own on demand, so with extra ones the
    // system's are listed with them, after those the default configuration already carries; without, the default
    // (on demand) stays as it is.
    if (!m_options.caCertificates.isEmpty()) {
        static const QList<QSslCertificate> systemAuthorities = QSslConfiguration::systemCaCertificates();
        tls.setCaCertificates(tls.caCertificates() + systemAuthorities + m_options.caCertificates);
    }
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(tls);

    connect(m_socket, &QSslSocket::connected, this, [this] {
        if (m_options.implicitTls)
            return; // ready once the handshake is done
        armWait();  // now waiting for the greeting
        emit ready();
    });
    connect(m_socket, &QSslSocket::encrypted, this, [this] {
        armWait();
        if (m_options.implicitTls && !m_tlsPending) {
            emit ready();
            return;
        }
        m_tlsPending = false;
        emit encrypted();
    });
    connect(m_socket, &QSslSocket::readyRead, this, &LineChannel::onReadyRead);
    // Certificate errors are never ignored: the handshake then fails and errorOccurred follows.
    connect(m_socket, &QSslSocket::errorOccurred, this, &LineChannel::socketFailed);
    connect(m_socket, &QSslSocket::disconnected, this,
            [this] { fail(u"the server "_s + m_options.host + u" closed the connection"_s); });

    armWait();
    if (m_options.implicitTls)
        m_socket->connectToHostEncrypted(m_options.host, m_options.port);
    else
        m_socket->connectToHost(m_options.host, m_options.port);
}

void LineChannel::sendLine(const QByteArray& line)
{
    sendRaw(line + "\r\n");
}

void LineChannel::sendRaw(const QByteArray& bytes)
{
    if (!m_socket)
        return;
    armWait();
    m_socket->write(bytes);
}

void LineChannel::startTls()
{
    if (!m_socket)
        return;
    armWait();
    m_tlsPending = true;
    m_socket->startClientEncryption();
}

bool LineChannel::isEncrypted() const
{
    return m_socket && m_socket->isEncrypted();
}

QHostAddress LineChannel::localAddress() const
{
    return m_socket ? m_socket->localAddress() : QHostAddress();
}

void LineChannel::closeGracefully()
{
    if (!m_socket)
        return;
    QSslSocket* socket = m_socket;
    detachSocket();
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kCloseGraceMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

void LineChannel::abort()
{
    if (!m_socket)
        return;
    QSslSocket* socket = m_socket;
    detachSocket();
    socket->abort();
    socket->deleteLater();
}

void LineChannel::socketFailed()
{
    if (!m_socket)
        return;
    const QString where = m_options.host + u':' + QString::number(m_options.port);
    switch (m_socket->error()) {
    case QAbstractSocket::HostNotFoundError:
        return fail(u"host not found: "_s + m_options.host);
    case QAbstractSocket::ConnectionRefusedError:
        return fail(u"connection refused by "_s + where);
    case QAbstractSocket::RemoteHostClosedError:
        return fail(u"the server "_s + m_options.host + u" closed the connection"_s);
    case QAbstractSocket::SocketTimeoutError:
        return fail(u"time-out: "_s + where + u" did not answer"_s);
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return fail(u"TLS failure with "_s + where + u": "_s + m_socket->errorString());
    default:
        return fail(where + u": "_s + m_socket->errorString());
    }
}

void LineChannel::fail(const QString& why)
{
    if (!m_socket)
        return;
    m_problem = why;
    abort();
    emit failed();
}

void LineChannel::armWait()
{
    m_wait.start(m_options.timeoutMs);
}

void LineChannel::detachSocket()
{
    m_wait.stop();
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket = nullptr;
    m_buffer.clear();
    m_tlsPending = false;
}

void LineChannel::onReadyRead()
{
    while (m_socket && m_socket->bytesAvailable() > 0) {
        // Nothing may arrive between the server's go-ahead for TLS and the end of the handshake: such bytes
        // are either an attacker's injection or a confused server.
        if (m_tlsPending) {
            fail(u"TLS failure: the server sent data before the TLS handshake"_s);
            return;
        }
        m_buffer += m_socket->read(kReadChunk);

        qsizetype start = 0;
        for (;;) {
            const qsizetype end = m_buffer.indexOf('\n', start);
            if (end < 0)
                break;
            QByteArray line = m_buffer.mid(start, end - start);
            start = end + 1;
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.size() > kMaxLineLength) {
                fail(u"the server's answer is too long"_s);
                return;
            }
            emit lineReceived(line);
            if (!m_socket)
                return; // the receiver ended the exchange
            if (m_tlsPending && start < m_buffer.size()) {
                // plain text queued behind the go-ahead for TLS
                fail(u"TLS failure: the server sent data before the TLS handshake"_s);
                return;
            }
        }
        m_buffer.remove(0, start);
        // One byte more than a line for the CR that may still wait for its LF.
        if (m_buffer.size() > kMaxLineLength + 1) {
            fail(u"the server's answer is too long"_s);
            return;
        }
    }
}
