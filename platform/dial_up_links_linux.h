// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/dial_up_links.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

class QDBusMessage;

// Dial-up links on Linux are the PPP interfaces that are up (modems, mobile broadband over PPP, PPPoE), read
// from the kernel's list of network interfaces. Other point-to-point links (VPN tunnels such as tun or WireGuard)
// are not dial-up and are left alone. A link is hung up through NetworkManager when NetworkManager runs it;
// a link started by hand (pppd, wvdial) has no one to close it for us, and stays up.
class PppDialUpLinks final : public QObject, public DialUpLinks
{
    Q_OBJECT

public:
    // `netClassDir` is the kernel's list of interfaces (/sys/class/net); `bus` is where NetworkManager lives.
    PppDialUpLinks(const QString& netClassDir, const QDBusConnection& bus, QObject* parent = nullptr);

    QList<DialUpLink> activeLinks() override;
    void hangUp(const DialUpLink& link) override;

signals:
    // The end of a hang-up: whether NetworkManager closed the link.
    void hangUpFinished(const QString& name, bool closed);

private:
    void call(const QDBusMessage& message, std::function<void(const QDBusMessage& reply)> then);

    QString m_netClassDir;
    QDBusConnection m_bus;
};
