// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/time_syncer.h"

#include "platform/clock_step.h"
#include "platform/log.h"
#include "platform/system_clock_setter.h"

#include <QPointer>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
constexpr int kAnswerSize = 4;
// Seconds from 1900-01-01 to 1970-01-01.
constexpr qint64 kUnixEpochIn1900 = 2'208'988'800;
constexpr qint64 kEra = qint64(1) << 32;
// The server closes right after its four bytes; one that keeps the line open gets this long to show that it
// has nothing more to say before its answer is taken.
constexpr int kCloseGraceMs = 1000;
// How far the clock was off, in words: "clock 2.4 s behind", "clock 3 h 5 min ahead".
QString offsetText(qint64 serverMinusLocalMs)
{
    const qint64 off = serverMinusLocalMs < 0 ? -serverMinusLocalMs : serverMinusLocalMs;
    QString amount;
    if (off < 60'000)
        amount = QString::number(double(off) / 1000.0, 'f', off < 10'000 ? 3 : 1) + u" s"_s;
    else if (off < 3'600'000)
        amount = QString::number(off / 60'000) + u" min "_s + QString::number(off / 1000 % 60) + u" s"_s;
    else
        amount = QString::number(off / 3'600'000) + u" h "_s + QString::number(off / 60'000 % 60) + u" min"_s;
    // The server ahead of the clock means the clock is behind.
    return u"clock "_s + amount + (serverMinusLocalMs >= 0 ? u" behind"_s : u" ahead"_s);
}

// A time-out of zero or less (a setting of 0 minutes) would end every synchronization at once.
constexpr int kFallbackTimeoutMs = 60'000;
} // namespace

QDateTime timeProtocolInstant(quint32 secondsSince1900)
{
    qint64 seconds = secondsSince1900;
    if (secondsSince1900 < 0x8000'0000u)
        seconds += kEra;
    return QDateTime::fromSecsSinceEpoch(seconds - kUnixEpochIn1900, Qt::UTC);
}

TimeSyncer::TimeSyncer(SystemClockSetter& setter, QObject* parent) : QObject(parent), m_setter(setter)
{
    m_timeout.setSingleShot(true);
    m_closeGrace.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this,
            [this] { fail(u"time-out: "_s + m_host + u" did not answer in time"_s); });
    connect(&m_closeGrace, &QTimer::timeout, this, &TimeSyncer::takeAnswer);
}

TimeSyncer::~TimeSyncer()
{
    dropSocket();
}

void TimeSyncer::sync(const TimeServerConfig& config)
{
    if (m_busy)
        return;
    m_busy = true;
    m_answer.clear();
    m_sinceAnswer.invalidate();
    m_host = config.host.trimmed();
    m_outcome.clear();
    if (config.host.trimmed().isEmpty() || config.port <= 0 || config.port > 65535) {
        m_outcome = config.host.trimmed().isEmpty()
                        ? u"no time server is set"_s
                        : u"the port "_s + QString::number(config.port) + u" is not a port"_s;
        QMetaObject::invokeMethod(
            this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }
    const int timeoutMs = config.timeoutMs > 0 ? config.timeoutMs : kFallbackTimeoutMs;
    m_closeGrace.setInterval(std::min(timeoutMs, kCloseGraceMs));

    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(1024);
    connect(m_socket, &QTcpSocket::readyRead, this, &TimeSyncer::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &TimeSyncer::onEnded);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TimeSyncer::socketFailed);
    m_timeout.start(timeoutMs);
    m_socket->connectToHost(config.host.trimmed(), static_cast<quint16>(config.port));
}

void TimeSyncer::onReadyRead()
{
    if (!m_socket)
        return;
    m_answer += m_socket->read(kAnswerSize + 1 - m_answer.size());
    if (m_answer.size() > kAnswerSize || m_socket->bytesAvailable() > 0)
        return fail(u"the answer of "_s + m_host + u" is not a time"_s); // text, or an endless stream
    if (m_answer.size() == kAnswerSize && !m_sinceAnswer.isValid()) {
        m_sinceAnswer.start();
        m_timeout.stop();
        m_closeGrace.start();
    }
}

void TimeSyncer::onEnded()
{
    if (!m_socket)
        return;
    // Read what came with the close before judging the answer.
    onReadyRead();
    if (!m_socket)
        return;
    if (m_answer.size() == kAnswerSize)
        return takeAnswer();
    fail(m_answer.isEmpty() ? QString(m_host + u" closed the connection without an answer"_s)
                            : QString(u"the answer of "_s + m_host + u" is not a time"_s));
}

void TimeSyncer::socketFailed()
{
    if (!m_socket)
        return;
    switch (m_socket->error()) {
    case QAbstractSocket::RemoteHostClosedError:
        return onEnded(); // the Time Protocol's answer ends with the close
    case QAbstractSocket::HostNotFoundError:
        return fail(u"host not found: "_s + m_host);
    case QAbstractSocket::ConnectionRefusedError:
        return fail(u"connection refused by "_s + m_host);
    default:
        return fail(m_host + u": "_s + m_socket->errorString());
    }
}

void TimeSyncer::takeAnswer()
{
    if (!m_socket)
        return;
    dropSocket();
    const quint32 count = qFromBigEndian<quint32>(m_answer.constData());
    // The answer was true when it came; the wait for the close since then is added.
    const QDateTime reported = timeProtocolInstant(count).addMSecs(m_sinceAnswer.elapsed());
    const QDateTime local = m_localNow();
    const ClockStep::Target target = ClockStep::bounded(reported, local);
    QString found = offsetText(local.msecsTo(reported));
    if (target.bounded) {
        qCInfo(lcNet, "the time server said %s, too far from the clock; only its time of day is taken",
               qPrintable(reported.toString(Qt::ISODate)));
        found += u"; only the time of day was taken (more than 12 hours off)"_s;
    }
    const QDateTime instant = target.instant;
    QPointer<TimeSyncer> self(this);
    m_setter.setSystemClock(instant, [self, found](bool ok) {
        if (!self)
            return;
        const QString refusal = self->m_setter.refusal();
        self->m_outcome = ok                  ? QString(found + u"; set"_s)
                          : refusal.isEmpty() ? QString(found + u"; not set: the system refused"_s)
                                              : QString(found + u"; not set: "_s + refusal);
        self->finish(ok);
    });
}

void TimeSyncer::fail(const QString& why)
{
    if (!m_socket)
        return;
    m_outcome = why;
    dropSocket();
    finish(false);
}

void TimeSyncer::dropSocket()
{
    m_timeout.stop();
    m_closeGrace.stop();
    if (!m_socket)
        return;
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

void TimeSyncer::finish(bool ok)
{
    if (!m_busy)
        return;
    m_busy = false;
    emit finished(ok);
}
