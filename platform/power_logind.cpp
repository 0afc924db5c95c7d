#include "platform/power_logind.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {
const QString kService = u"org.freedesktop.login1"_s;
const QString kManagerPath = u"/org/freedesktop/login1"_s;
const QString kManager = u"org.freedesktop.login1.Manager"_s;
} // namespace

LogindPower::LogindPower(QDBusConnection bus) : m_bus(std::move(bus))
{
}

bool LogindPower::request(PowerRequest what)
{
    if (what == PowerRequest::Logoff) {
        // Our own session: "auto" names the session of the calling process.
        QDBusMessage get = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, u"GetSession"_s);
        get.setArguments({u"auto"_s});
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get));
        QObject::connect(
            watcher, &QDBusPendingCallWatcher::finished, watcher, [bus = m_bus](QDBusPendingCallWatcher* w) mutable {
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (reply.isValid()) {
                    bus.asyncCall(QDBusMessage::createMethodCall(kService, reply.value().path(),
                                                                 u"org.freedesktop.login1.Session"_s, u"Terminate"_s));
                }
                w->deleteLater();
            });
        return true;
    }
    const QString method = what == PowerRequest::Shutdown   ? u"Halt"_s
                           : what == PowerRequest::PowerOff ? u"PowerOff"_s
                                                            : u"Reboot"_s;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, method);
    call.setArguments({true}); // interactive: let polkit ask the user where it needs to
    m_bus.asyncCall(call);
    return true;
}

std::unique_ptr<Power> createPower()
{
    return std::make_unique<LogindPower>();
}
