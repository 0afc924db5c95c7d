// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QTcpSocket;
class SystemClockSetter;

// Where to ask for the time.
struct TimeServerConfig
{
    QString host;
    int port = 37;
    // Bounds connecting and the wait for the answer.
    int timeoutMs = 3 * 60'000;
};

// The instant a Time Protocol answer stands for. The answer counts seconds since 1900-01-01 00:00 UTC in 32 bits,
// so it wraps in February 2036: a count below 2^31 is read as belonging to the next era. Answers therefore cover
// 1968 to 2104.
QDateTime timeProtocolInstant(quint32 secondsSince1900);

// Sets the system clock from a time server (Time Protocol over TCP): connect, read the 32-bit big-endian count the
// server sends before it closes, and set the clock to that instant when it lies within 12 hours of the local
// clock; otherwise only to its time of day on the nearest local date (ClockStep). Runs on the event loop;
// finished() always comes later than sync() returns.
class TimeSyncer : public QObject
{
    Q_OBJECT

public:
    explicit TimeSyncer(SystemClockSetter& setter, QObject* parent = nullptr);
    ~TimeSyncer() override;

    // Starts a synchronization. While one runs, further calls are ignored (and bring no finished()).
    void sync(const TimeServerConfig& config);
    bool isBusy() const { return m_busy; }
    // What became of the last synchronization, in words: the offset found and whether the clock was set, or why
    // not ("clock 2.4 s behind; set", "clock 13 h ahead; only the time of day was taken (more than 12 hours off);
    // set", "clock 3 s behind; not set: access denied", "host not found: time.example.org").
    QString outcome() const { return m_outcome; }

    // Where the local clock is read (tests hand in a fixed time); the system's by default.
    using LocalNow = std::function<QDateTime()>;
    void setLocalClock(LocalNow now) { m_localNow = std::move(now); }

signals:
    // True when the clock was set, false on any failure (no answer, a malformed one, the system refused).
    void finished(bool ok);

private:
    void onReadyRead();
    void onEnded();
    void takeAnswer();
    void fail(const QString& why);
    void socketFailed();
    void dropSocket();
    void finish(bool ok);

    SystemClockSetter& m_setter;
    LocalNow m_localNow = [] { return QDateTime::currentDateTimeUtc(); };
    QTcpSocket* m_socket = nullptr;
    QTimer m_timeout;
    QTimer m_closeGrace;
    QElapsedTimer m_sinceAnswer;
    QByteArray m_answer;
    bool m_busy = false;
    QString m_host;
    QString m_outcome;
};
