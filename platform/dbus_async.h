// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>

class QObject;

// Sends a D-Bus call without waiting and hands its reply (or error) to `then` on the event loop, never before
// this returns. Unlike a bare QDBusPendingCallWatcher it also reports a call that failed before it was sent
// (no bus), which the watcher would never signal. Nothing is called once `context` is gone.
void callDBusAsync(const QDBusConnection& bus, const QDBusMessage& message, int timeoutMs, QObject* context,
                   std::function<void(const QDBusMessage& reply)> then);
