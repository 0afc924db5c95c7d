// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/tray_host_watch.h"

#include "platform/dbus_async.h"

#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace {
const QString kWatcherService = u"org.kde.StatusNotifierWatcher"_s;
const QString kWatcherPath = u"/StatusNotifierWatcher"_s;
const QString kWatcherInterface = u"org.kde.StatusNotifierWatcher"_s;
// A watcher that has not answered by then is taken for none; its next signal asks again.
constexpr int kAskTimeoutMs = 2000;
} // namespace

TrayHostWatch::TrayHostWatch(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus)
{
}

TrayHostWatch::~TrayHostWatch() = default;

void TrayHostWatch::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_bus.isConnected()) {
        // Watched before the first question, so a watcher that comes meanwhile is not missed.
        auto* services =
            new QDBusServiceWatcher(kWatcherService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(services, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayHostWatch::onHostsChanged);
        for (const QString& signal : {u"StatusNotifierHostRegistered"_s, u"StatusNotifierHostUnregistered"_s})
            m_bus.connect(kWatcherService, kWatcherPath, kWatcherInterface, signal, this, SLOT(onHostsChanged()));
    }
    m_windowSystemTray = WindowSystemTray::create([this] { update(); });
    QMetaObject::invokeMethod(this, &TrayHostWatch::askWatcher, Qt::QueuedConnection);
}

TrayHostWatch::Host TrayHostWatch::host() const
{
    return m_host;
}

void TrayHostWatch::onHostsChanged()
{
    askWatcher();
}

void TrayHostWatch::askWatcher()
{
    // Asked the way Qt asks when it makes a tray icon, so both come to the same answer. Never started for the
    // question: a watcher the bus could start on demand is no panel.
    QDBusMessage get =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << kWatcherInterface << u"IsStatusNotifierHostRegistered"_s;
    get.setAutoStartService(false);
    const quint64 question = ++m_asked;
    callDBusAsync(m_bus, get, kAskTimeoutMs, this, [this, question](const QDBusMessage& reply) {
        if (question != m_asked)
            return;
        m_answered = true;
        m_statusNotifier = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                           reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
        update();
    });
}

void TrayHostWatch::update()
{
    if (!m_answered)
        return;
    Host host = Host::None;
    if (m_statusNotifier)
        host = Host::StatusNotifier;
    else if (m_windowSystemTray && m_windowSystemTray->present())
        host = Host::WindowSystem;
    if (host == m_host)
        return;
    m_host = host;
    emit hostChanged(host);
}
