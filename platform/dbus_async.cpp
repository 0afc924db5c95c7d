// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/dbus_async.h"

#include <QDBusPendingCallWatcher>

void callDBusAsync(const QDBusConnection& bus, const QDBusMessage& message, int timeoutMs, QObject* context,
                   std::function<void(const QDBusMessage& reply)> then)
{
    // Parented to `context`, the watcher is deleted with it, which also drops the connection made
    // below.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs), context);
    const auto deliver = [watcher, then = std::move(then)] {
        // deleteLater frees it only on a later pass of the event loop, so reply() below still
        // reads a live watcher.
        watcher->deleteLater();
        then(watcher->reply());
    };
    // A call that failed before sending is already finished and never emits finished, so its
    // delivery is queued instead, still after this returns.
    if (watcher->isFinished())
        QMetaObject::invokeMethod(watcher, deliver, Qt::QueuedConnection);
    else
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, deliver);
}
