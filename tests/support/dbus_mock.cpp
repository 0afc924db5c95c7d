// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/support/dbus_mock.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

// All four conditions must hold. The non-empty test matters because two unset variables would
// otherwise compare equal and pass. The address must also be the one the peers exported, contain
// the peers' socket prefix, and have a live connection.
bool onPrivateTestSystemBus()
{
    const QByteArray bus = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    return !bus.isEmpty() && bus == qgetenv("NUDGEL_PRIVATE_SYSTEM_BUS") && bus.contains("/tmp/dbus-peer.") &&
           QDBusConnection::systemBus().isConnected();
}

QList<QVariantList> mockMethodCalls(const QDBusConnection& bus, const QString& service, const QString& path,
                                    const QString& method)
{
    // The call goes to the mock's own control interface on that object, not to the mocked
    // interface, and asks for the records of one method name.
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, u"org.freedesktop.DBus.Mock"_s, u"GetMethodCalls"_s);
    call.setArguments({method});
    // Waits at most 3000 ms. An error reply or a timeout gives the empty list.
    const QDBusMessage reply = QDBusConnection(bus).call(call, QDBus::Block, 3000);
    QList<QVariantList> calls;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return calls;
    // The first reply argument is an array of structures, each a timestamp and an argument list.
    // The timestamp is read only to get past it.
    const QDBusArgument records = reply.arguments().value(0).value<QDBusArgument>();
    records.beginArray();
    while (!records.atEnd()) {
        quint64 when = 0;
        QVariantList arguments;
        records.beginStructure();
        records >> when >> arguments;
        records.endStructure();
        // Unwraps one level, so a variant holding a string becomes that string and tests compare
        // plain values.
        for (QVariant& a : arguments) {
            if (a.metaType() == QMetaType::fromType<QDBusVariant>())
                a = a.value<QDBusVariant>().variant();
        }
        calls.append(arguments);
    }
    records.endArray();
    return calls;
}
