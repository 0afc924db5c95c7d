// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/dial_up_links_linux.h"

#include "platform/dbus_async.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int kArpHardwarePpp = 512; // ARPHRD_PPP
constexpr uint kInterfaceUp = 0x1;   // IFF_UP
constexpr int kCallTimeoutMs = 10'000;

// The service name doubles as the manager's interface name in the calls below.
const QString kService = u"org.freedesktop.NetworkManager"_s;
const QString kManagerPath = u"/org/freedesktop/NetworkManager"_s;

// The first line of a small sysfs attribute ("512", "0x1091"), empty when it cannot be read.
QByteArray readAttribute(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 64 bytes are read and then trimmed, so "512\n" reads as "512". An unreadable
    // attribute gives empty bytes, from which no number parses.
    return file.read(64).trimmed();
}
} // namespace

PppDialUpLinks::PppDialUpLinks(const QString& netClassDir, const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_netClassDir(netClassDir), m_bus(bus)
{
}

QList<DialUpLink> PppDialUpLinks::activeLinks()
{
    QList<DialUpLink> links;
    const QDir dir(m_netClassDir);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : names) {
        const QString base = dir.filePath(name) + u'/';
        bool ok = false;
        // Any interface whose type is unreadable or not PPP is skipped.
        if (readAttribute(base + u"type"_s).toInt(&ok) != kArpHardwarePpp || !ok)
            continue;
        // Flags are read as hexadecimal: "0x1091" has bit 0x1 set, so that link counts as up.
        const uint flags = readAttribute(base + u"flags"_s).toUInt(&ok, 16);
        if (!ok || !(flags & kInterfaceUp))
            continue;
        // An interface without a readable index is left out.
        const int index = readAttribute(base + u"ifindex"_s).toInt(&ok);
        if (ok)
            links.append({name, index});
    }
    // Interface indexes only grow, so the newest link comes last.
    std::sort(links.begin(), links.end(), [](const DialUpLink& a, const DialUpLink& b) { return a.index < b.index; });
    return links;
}

// Three calls run in sequence, each started from the previous reply; every failing step ends the
// hang-up as not closed.
void PppDialUpLinks::hangUp(const DialUpLink& link)
{
    // The device NetworkManager runs the link on, the connection active on it, then that connection closed.
    QDBusMessage byInterface =
        QDBusMessage::createMethodCall(kService, kManagerPath, kService, u"GetDeviceByIpIface"_s);
    byInterface.setArguments({link.name});
    // The name is copied, since `link` may be gone by the time the replies arrive.
    const QString name = link.name;
    call(byInterface, [this, name](const QDBusMessage& device) {
        // A reply without arguments yields an empty path, which ends the hang-up as not closed.
        const QString devicePath = device.arguments().value(0).value<QDBusObjectPath>().path();
        if (device.type() != QDBusMessage::ReplyMessage || devicePath.isEmpty())
            return emit hangUpFinished(name, false); // not NetworkManager's link
        QDBusMessage active =
            QDBusMessage::createMethodCall(kService, devicePath, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        active.setArguments({u"org.freedesktop.NetworkManager.Device"_s, u"ActiveConnection"_s});
        call(active, [this, name](const QDBusMessage& property) {
            const QString connectionPath =
                property.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
            // "/" is how NetworkManager names the absence of an active connection.
            if (property.type() != QDBusMessage::ReplyMessage || connectionPath.isEmpty() || connectionPath == u"/")
                return emit hangUpFinished(name, false);
            QDBusMessage deactivate =
                QDBusMessage::createMethodCall(kService, kManagerPath, kService, u"DeactivateConnection"_s);
            // The argument must travel as an object path, not as a string, hence the wrapping.
            deactivate.setArguments({QVariant::fromValue(QDBusObjectPath(connectionPath))});
            call(deactivate, [this, name](const QDBusMessage& reply) {
                // The link counts as closed only on a plain reply; an error or timeout reports
                // false. Each hang-up whose replies arrive ends in one hangUpFinished.
                emit hangUpFinished(name, reply.type() == QDBusMessage::ReplyMessage);
            });
        });
    });
}

void PppDialUpLinks::call(const QDBusMessage& message, std::function<void(const QDBusMessage&)> then)
{
    // With `this` as context, replies that arrive after this object is gone are dropped, so the
    // captured `this` is not used then.
    callDBusAsync(m_bus, message, kCallTimeoutMs, this, std::move(then));
}

std::unique_ptr<DialUpLinks> createDialUpLinks()
{
    // NetworkManager lives on the system bus, not the session bus.
    return std::make_unique<PppDialUpLinks>(u"/sys/class/net"_s, QDBusConnection::systemBus());
}
