// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/system_clock_setter_linux.h"

#include "platform/clock_step.h"
#include "platform/dbus_async.h"

#include <QDBusError>
#include <QDBusMessage>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {
// timedated answers at once; the bound only keeps a hung service from holding the action for long.
constexpr int kCallTimeoutMs = 15'000;

// Errors that mean timedated is not there to ask, as opposed to timedated saying no.
bool isUnreachable(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
    case QDBusError::ServiceUnknown:
        return true;
    default:
        return error.name() == u"org.freedesktop.DBus.Error.NameHasNoOwner"_s;
    }
}
} // namespace

TimedatedClockSetter::TimedatedClockSetter(const QDBusConnection& bus, DirectSetter direct, QObject* parent)
    : QObject(parent), m_bus(bus), m_direct(std::move(direct))
{
}

void TimedatedClockSetter::setSystemClock(const QDateTime& instant, Done done)
{
    const qint64 usec = instant.toMSecsSinceEpoch() * 1000;
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.timedate1"_s, u"/org/freedesktop/timedate1"_s,
                                                       u"org.freedesktop.timedate1"_s, u"SetTime"_s);
    // usec_utc, relative, interactive
    call.setArguments({QVariant::fromValue(usec), false, false});
    m_refusal.clear();
    callDBusAsync(
        m_bus, call, kCallTimeoutMs, this, [this, instant, done = std::move(done)](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ReplyMessage)
                return done(true);
            const QDBusError error(reply);
            m_refusal = error.message().isEmpty() ? error.name() : error.message() + u" ("_s + error.name() + u')';
            if (!isUnreachable(error) || !m_direct)
                return done(false);
            // Setting the clock directly goes round every check of the system's, so it keeps to the same
            // bound.
            const QDateTime target = ClockStep::bounded(instant, QDateTime::currentDateTimeUtc()).instant;
            const bool set = m_direct(target.toMSecsSinceEpoch() * 1000);
            m_refusal = set ? QString() : m_refusal + u"; set directly: not permitted"_s;
            done(set);
        });
}

bool TimedatedClockSetter::setClockDirectly(qint64 usecSinceEpoch)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(usecSinceEpoch / 1'000'000);
    ts.tv_nsec = static_cast<long>((usecSinceEpoch % 1'000'000) * 1000);
    if (ts.tv_nsec < 0) {
        ts.tv_nsec += 1'000'000'000;
        --ts.tv_sec;
    }
    // Without the privilege to set the time the kernel refuses (EPERM) and nothing changes.
    return clock_settime(CLOCK_REALTIME, &ts) == 0;
}

std::unique_ptr<SystemClockSetter> createSystemClockSetter()
{
    return std::make_unique<TimedatedClockSetter>(QDBusConnection::systemBus(),
                                                  &TimedatedClockSetter::setClockDirectly);
}
