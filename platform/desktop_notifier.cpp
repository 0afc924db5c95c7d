// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/desktop_notifier.h"

#include "platform/dbus_async.h"

#include <QDBusMessage>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {
const QString kService = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;
const QString kInterface = u"org.freedesktop.Notifications"_s;
// A service that has not answered by then is not going to; the reply only carries the notification's number.
constexpr int kCallTimeoutMs = 10'000;
// Notifications the user never answers are forgotten after this many newer ones.
constexpr qsizetype kMaxTags = 32;
} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QString appName, QString appIcon, QObject* parent)
    : QObject(parent), m_bus(bus), m_appName(std::move(appName)), m_appIcon(std::move(appIcon))
{
    // QtDBus connects signals of the bus only by the slot's signature.
    if (m_bus.isConnected()) {
        m_bus.connect(kService, kPath, kInterface, u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint, QString)));
        m_bus.connect(kService, kPath, kInterface, u"NotificationClosed"_s, this,
                      SLOT(onNotificationClosed(uint, uint)));
        m_bus.connect(kService, kPath, kInterface, u"ActivationToken"_s, this, SLOT(onActivationToken(uint, QString)));
    }
}

void DesktopNotifier::notify(const QString& summary, const QString& body, const QStringList& actions,
                             const QVariant& tag, Urgency urgency)
{
    // Without a bus the notification is dropped: nothing is queued and nothing is asked.
    if (!m_bus.isConnected())
        return;
    const Pending notification{summary, body, actions, tag, urgency};
    // Only notifications with actions depend on the capabilities. Those without actions, and every
    // notification once the answer is known, go straight out, so a plain one can overtake ones
    // still waiting.
    if (actions.isEmpty() || m_capabilities == Capabilities::Actions || m_capabilities == Capabilities::NoActions) {
        send(notification);
        return;
    }
    m_waiting.append(notification);
    askCapabilities();
}

void DesktopNotifier::askCapabilities()
{
    // Only one GetCapabilities call is in flight at a time; notifications arriving meanwhile just
    // join the queue.
    if (m_capabilities == Capabilities::Asking)
        return;
    m_capabilities = Capabilities::Asking;
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"GetCapabilities"_s);
    callDBusAsync(m_bus, call, kCallTimeoutMs, this, [this](const QDBusMessage& reply) {
        // An error, a timeout or an empty reply all count as no actions, so the queue is released
        // either way and the state never returns to Unknown.
        const bool actions = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                             reply.arguments().constFirst().toStringList().contains(u"actions"_s);
        m_capabilities = actions ? Capabilities::Actions : Capabilities::NoActions;
        // std::exchange empties the queue before sending, so the list is not touched while it is
        // iterated.
        for (const Pending& notification : std::exchange(m_waiting, {}))
            send(notification);
    });
}

void DesktopNotifier::send(const Pending& notification)
{
    // Where the service does not show actions, the notification is still sent, just without
    // buttons.
    const QStringList actions = offersActions() ? notification.actions : QStringList();
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"Notify"_s);
    QVariantMap hints{{u"suppress-sound"_s, true}, {u"desktop-entry"_s, u"nudgel"_s}};
    if (notification.urgency == Urgency::Critical)
        hints.insert(u"urgency"_s, QVariant::fromValue(uchar(2))); // a byte, as notification services expect it
    // Notify's arguments in order: app name, id to replace (0 for a new one), icon, summary, body,
    // actions, hints, and -1 for the service's own display time.
    call << m_appName << 0U << m_appIcon << notification.summary << notification.body << actions << hints << -1;
    const QString summary = notification.summary;
    // A tag is kept only where buttons were offered, since only those can bring a choice back.
    const QVariant tag = actions.isEmpty() ? QVariant() : notification.tag;
    callDBusAsync(m_bus, call, kCallTimeoutMs, this, [this, summary, tag](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        const uint id = reply.arguments().constFirst().toUInt();
        if (tag.isValid()) {
            m_tags.append({id, tag});
            // The 33rd open tag pushes out the oldest one.
            if (m_tags.size() > kMaxTags)
                m_tags.removeFirst();
        }
        // Emitted for every notification the service accepts, with or without a tag.
        emit posted(id, summary);
    });
}

void DesktopNotifier::onActionInvoked(uint id, const QString& actionKey)
{
    // Emitted for any id the signal names, whether or not a tag is kept for it.
    emit actionInvoked(id, actionKey);
    // The token counts only if it came for this same id, and it is cleared once used so a later
    // action cannot pick it up.
    const QString token = m_token.first == id ? std::exchange(m_token, {}).second : QString();
    for (qsizetype i = 0; i < m_tags.size(); ++i) {
        if (m_tags[i].first == id) {
            // Taking the tag out means a second action on the same notification emits
            // actionInvoked but no actionChosen.
            const QVariant tag = m_tags.takeAt(i).second;
            emit actionChosen(tag, actionKey, token);
            return;
        }
    }
}

void DesktopNotifier::onActivationToken(uint id, const QString& token)
{
    // Only the latest token is kept; the next one replaces it.
    m_token = {id, token};
}

void DesktopNotifier::onNotificationClosed(uint id, uint reason)
{
    // Every close, whatever its reason, drops the notification's tag.
    Q_UNUSED(reason);
    // The service sends this after an action too; the action has been dealt with by then.
    m_tags.removeIf([id](const std::pair<uint, QVariant>& t) { return t.first == id; });
}
