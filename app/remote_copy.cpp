// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/remote_copy.h"

#include "app/bus_service.h"
#include "platform/user_path.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <limits>

using namespace Qt::StringLiterals;

namespace RemoteCopy {
namespace {
// Waits for the answer; `whileWaiting` is told when it is slow. A local event loop, so the timer can run while the
// bus is waited on.
QDBusMessage awaitReply(const QDBusPendingCall& pending, const std::function<void()>& whileWaiting, int patienceMs)
{
    if (whileWaiting && !pending.isFinished()) {
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        QTimer patience;
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout, &loop, whileWaiting);
        patience.start(patienceMs);
        if (!watcher.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QDBusPendingCall finished = pending;
    finished.waitForFinished();
    return finished.reply();
}

QDBusMessage callFor(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(BusService::serviceName(), BusService::objectPath(),
                                                          BusService::interfaceName(), method);
    message.setArguments(arguments);
    // Never start anything to answer: a script's question must not start the tray program.
    message.setAutoStartService(false);
    return message;
}

Reply replyOf(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return {Outcome::Done, reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString()};
    if (reply.errorName() == BusService::refusedError())
        return {Outcome::Failed, reply.errorMessage()};
    // Without activation the bus answers NameHasNoOwner for a name nobody holds.
    if (reply.errorName() == u"org.freedesktop.DBus.Error.NameHasNoOwner")
        return {Outcome::NotRunning, reply.errorMessage()};
    switch (QDBusError(reply).type()) {
    case QDBusError::ServiceUnknown:
        return {Outcome::NotRunning, reply.errorMessage()};
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return {Outcome::NoAnswer, reply.errorMessage()};
    case QDBusError::UnknownMethod:
        return {Outcome::Failed, reply.errorName() + u": "_s + reply.errorMessage(), true};
    default:
        return {Outcome::Failed, reply.errorName() + u": "_s + reply.errorMessage()};
    }
}
} // namespace

Reply call(const QString& method, const QVariantList& arguments, int timeoutMs,
           const std::function<void()>& whileWaiting, int patienceMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {Outcome::NoBus, bus.lastError().message()};
    return replyOf(awaitReply(bus.asyncCall(callFor(method, arguments), timeoutMs), whileWaiting, patienceMs));
}

Reply callStreaming(const QString& method, const QVariantList& arguments, std::FILE* out,
                    const std::function<void()>& whileWaiting, int silenceMs, int patienceMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {Outcome::NoBus, bus.lastError().message()};
    // A bus that cannot pass a pipe: the caller asks for the answer in one.
    if (!(bus.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing))
        return {Outcome::Failed, u"the session bus passes no pipes"_s, true};
    const UserPath::Pipe pipe = UserPath::openPipe();
    if (pipe.reader < 0)
        return {Outcome::Failed, pipe.error, true};
    QDBusPendingCall pending = [&] {
        const QDBusUnixFileDescriptor writer(pipe.writer); // a copy of its own
        UserPath::closeStream(pipe.writer);
        // No bound in all: the answer comes when everything is written, and the silence is bounded.
        return bus.asyncCall(callFor(method, QVariantList{QVariant::fromValue(writer)} + arguments),
                             std::numeric_limits<int>::max());
    }();
    QEventLoop loop;
    QDBusPendingCallWatcher watcher(pending);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    QTimer silence;
    silence.setSingleShot(true);
    bool silent = false;
    QObject::connect(&silence, &QTimer::timeout, &loop, [&] {
        silent = true;
        loop.quit();
    });
    QTimer patience;
    patience.setSingleShot(true);
    if (whileWaiting)
        QObject::connect(&patience, &QTimer::timeout, &loop, whileWaiting);
    QSocketNotifier readable(pipe.reader, QSocketNotifier::Read);
    // Copies what the pipe holds; the pipe's end (every writer gone) is read only once.
    const auto copy = [&] {
        bool ended = false;
        const QByteArray got = UserPath::readAvailable(pipe.reader, ended);
        if (!got.isEmpty()) {
            std::fwrite(got.constData(), 1, static_cast<size_t>(got.size()), out);
            silence.start(silenceMs);
            patience.stop();
        }
        if (ended)
            readable.setEnabled(false);
    };
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, copy);
    silence.start(silenceMs);
    patience.start(patienceMs);
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    copy(); // what was written before the answer
    std::fflush(out);
    UserPath::closeStream(pipe.reader);
    if (silent && !watcher.isFinished())
        return {Outcome::NoAnswer,
                QCoreApplication::translate("RemoteCopy", "nothing came for %1 s").arg(silenceMs / 1000)};
    return replyOf(pending.reply());
}

void tellWaiting()
{
    const QString text =
        u"nudgel: "_s +
        QCoreApplication::translate("RemoteCopy", "the running copy is slow to answer; waiting for it (up to %1 s)")
            .arg(kAnswerTimeoutMs / 1000) +
        u'\n';
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace RemoteCopy
