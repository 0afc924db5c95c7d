// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/remote_copy.h"

#include "app/bus_service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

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
} // namespace

Reply call(const QString& method, const QVariantList& arguments, int timeoutMs,
           const std::function<void()>& whileWaiting, int patienceMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {Outcome::NoBus, bus.lastError().message()};
    QDBusMessage message = QDBusMessage::createMethodCall(BusService::serviceName(), BusService::objectPath(),
                                                          BusService::interfaceName(), method);
    message.setArguments(arguments);
    // Never start anything to answer: a script's question must not start the tray program.
    message.setAutoStartService(false);
    const QDBusMessage reply = awaitReply(bus.asyncCall(message, timeoutMs), whileWaiting, patienceMs);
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
    default:
        return {Outcome::Failed, reply.errorName() + u": "_s + reply.errorMessage()};
    }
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
