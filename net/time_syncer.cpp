#include "net/time_syncer.h"

#include "platform/clock_step.h"
#include "platform/system_clock_setter.h"

#include <QPointer>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kAnswerSize = 4;
// Seconds from 1900-01-01 to 1970-01-01.
constexpr qint64 kUnixEpochIn1900 = 2'208'988'800;
constexpr qint64 kEra = qint64(1) << 32;
// The server closes right after its four bytes; one that keeps the line open gets this long to show that it
// has nothing more to say before its answer is taken.
constexpr int kCloseGraceMs = 1000;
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
    connect(&m_timeout, &QTimer::timeout, this, &TimeSyncer::fail);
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
    if (config.host.trimmed().isEmpty() || config.port <= 0 || config.port > 65535) {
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
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TimeSyncer::onEnded);
    m_timeout.start(timeoutMs);
    m_socket->connectToHost(config.host.trimmed(), static_cast<quint16>(config.port));
}

void TimeSyncer::onReadyRead()
{
    if (!m_socket)
        return;
    m_answer += m_socket->read(kAnswerSize + 1 - m_answer.size());
    if (m_answer.size() > kAnswerSize || m_socket->bytesAvailable() > 0)
        return fail(); // not a Time Protocol answer (text, or an endless stream)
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
    fail();
}

void TimeSyncer::takeAnswer()
{
    if (!m_socket)
        return;
    dropSocket();
    const quint32 count = qFromBigEndian<quint32>(m_answer.constData());
    // The answer was true when it came; the wait for the close since then is added.
    const QDateTime reported = timeProtocolInstant(count).addMSecs(m_sinceAnswer.elapsed());
    const ClockStep::Target target = ClockStep::bounded(reported, m_localNow());
    if (target.bounded)
        std::fprintf(stderr, "nudgel: the time server said %s, too far from the clock; only its time of day is taken\n",
                     qPrintable(reported.toString(Qt::ISODate)));
    const QDateTime instant = target.instant;
    QPointer<TimeSyncer> self(this);
    m_setter.setSystemClock(instant, [self](bool ok) {
        if (self)
            self->finish(ok);
    });
}

void TimeSyncer::fail()
{
    if (!m_socket)
        return;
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
