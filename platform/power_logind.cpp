// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/power_logind.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusArgument>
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

namespace {
// The reason of a failed reply, as logind (or polkit through it) gives it.
QString refusal(const QDBusError& error)
{
    return error.message().isEmpty() ? error.name() : error.message() + u" ("_s + error.name() + u')';
}

// Calls `call` and tells `refused` if it fails; `then` gets the reply when it succeeds.
void callOrTell(QDBusConnection bus, const QDBusMessage& call, const Power::Refused& refused,
                std::function<void(const QDBusMessage&)> then = {})
{
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [refused, then = std::move(then)](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         if (w->isError()) {
                             if (refused)
                                 refused(refusal(w->error()));
                         } else if (then) {
                             then(w->reply());
                         }
                     });
}
} // namespace

bool LogindPower::request(PowerRequest what)
{
    return requestOrTell(what, {});
}

bool LogindPower::requestOrTell(PowerRequest what, Refused refused)
{
    if (what == PowerRequest::Logoff) {
        // Our own session: "auto" names the session of the calling process.
        QDBusMessage get = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, u"GetSession"_s);
        get.setArguments({u"auto"_s});
        callOrTell(m_bus, get, refused, [bus = m_bus, refused](const QDBusMessage& reply) {
            const QDBusObjectPath session = qdbus_cast<QDBusObjectPath>(reply.arguments().value(0));
            callOrTell(bus,
                       QDBusMessage::createMethodCall(kService, session.path(), u"org.freedesktop.login1.Session"_s,
                                                      u"Terminate"_s),
                       refused);
        });
        return true;
    }
    const QString method = what == PowerRequest::Shutdown   ? u"Halt"_s
                           : what == PowerRequest::PowerOff ? u"PowerOff"_s
                                                            : u"Reboot"_s;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, method);
    call.setArguments({true}); // interactive: let polkit ask the user where it needs to
    callOrTell(m_bus, call, refused);
    return true;
}

std::unique_ptr<Power> createPower()
{
    return std::make_unique<LogindPower>();
}
