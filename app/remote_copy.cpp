#include "app/remote_copy.h"

#include "app/bus_service.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace RemoteCopy {

Reply call(const QString& method, const QVariantList& arguments, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {Outcome::NoBus, bus.lastError().message()};
    QDBusMessage message = QDBusMessage::createMethodCall(BusService::serviceName(), BusService::objectPath(),
                                                          BusService::interfaceName(), method);
    message.setArguments(arguments);
    // Never start anything to answer: a script's question must not start the tray program.
    message.setAutoStartService(false);
    const QDBusMessage reply = bus.call(message, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return {Outcome::Done, reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString()};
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

} // namespace RemoteCopy
