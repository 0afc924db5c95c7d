// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QVariantList>

// What a python-dbusmock object recorded: the arguments of every call of `method` on `path`, in order, each
// argument unwrapped from its D-Bus variant. Empty when the mock does not answer.
QList<QVariantList> mockMethodCalls(const QDBusConnection& bus, const QString& service, const QString& path,
                                    const QString& method);

// Whether the system bus is the private one the test's peers started (tests/peers/dbus-peer.sh), connected: a
// test that talks to logind or the other system services refuses to run on any other, never the machine's own.
bool onPrivateTestSystemBus();
