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
} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QString appName, QString appIcon, QObject* parent)
    : QObject(parent), m_bus(bus), m_appName(std::move(appName)), m_appIcon(std::move(appIcon))
{
    // QtDBus connects signals of the bus only by the slot's signature.
    if (m_bus.isConnected())
        m_bus.connect(kService, kPath, kInterface, u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint, QString)));
}

void DesktopNotifier::notify(const QString& summary, const QString& body, const QStringList& actions)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"Notify"_s);
    const QVariantMap hints{{u"suppress-sound"_s, true}, {u"desktop-entry"_s, u"nudgel"_s}};
    call << m_appName << 0U << m_appIcon << summary << body << actions << hints << -1;
    callDBusAsync(m_bus, call, kCallTimeoutMs, this, [this, summary](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            emit posted(reply.arguments().constFirst().toUInt(), summary);
    });
}

void DesktopNotifier::onActionInvoked(uint id, const QString& actionKey)
{
    emit actionInvoked(id, actionKey);
}
