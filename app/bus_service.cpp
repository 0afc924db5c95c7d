// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/bus_service.h"

#include "app/listing_job.h"
#include "app/request_dispatcher.h"

#include "platform/user_path.h"

#include <QDBusMessage>

using namespace Qt::StringLiterals;

QString BusService::serviceName()
{
    return u"io.github.Nudgel"_s;
}

QString BusService::objectPath()
{
    return u"/io/github/Nudgel"_s;
}

QString BusService::interfaceName()
{
    return u"io.github.Nudgel"_s;
}

// The interface name with ".Error.Refused" after it: "io.github.Nudgel.Error.Refused".
QString BusService::refusedError()
{
    return interfaceName() + u".Error.Refused"_s;
}

BusService::BusService(RequestDispatcher& dispatcher, QObject* parent) : QObject(parent), m_dispatcher(dispatcher)
{
}

bool BusService::registerOn(QDBusConnection bus)
{
    // Short-circuits in order: with no bus nothing is registered, and a failed object registration
    // skips taking the name. ExportAllSlots makes every public slot a bus method.
    return bus.isConnected() && bus.registerObject(objectPath(), this, QDBusConnection::ExportAllSlots) &&
           bus.registerService(serviceName());
}

void BusService::Properties()
{
    // The window requests only hand the command to the dispatcher and return with no value; the
    // work happens afterwards.
    m_dispatcher.request(WindowCommand::Properties);
}

void BusService::Wizard()
{
    m_dispatcher.request(WindowCommand::Wizard);
}

void BusService::ShowClock()
{
    m_dispatcher.request(WindowCommand::ShowClock);
}

void BusService::ShowSticker()
{
    m_dispatcher.request(WindowCommand::ShowSticker);
}

void BusService::ShowCalendar()
{
    m_dispatcher.request(WindowCommand::ShowCalendar);
}

void BusService::Disable()
{
    m_dispatcher.request(WindowCommand::Disable);
}

void BusService::Enable()
{
    m_dispatcher.request(WindowCommand::Enable);
}

void BusService::Quit()
{
    m_dispatcher.request(WindowCommand::Quit);
}

void BusService::SetActivationToken(const QString& token)
{
    m_dispatcher.setActivationToken(token);
}

QString BusService::List(bool json)
{
    // When the dispatcher gives no listing, the call answers at once with an empty string.
    std::optional<ListingJob::Listing> listing = m_dispatcher.listing(json);
    if (!listing)
        return {};
    // The delayed reply stops the empty return value from being sent. The reply is made from the
    // incoming message now, while message() and connection() still refer to this call, and it is
    // sent from the job's callback; the lambda is mutable because streaming text changes the
    // captured reply.
    setDelayedReply(true);
    // The answer goes out from the job's thread: a large one takes a while to put in a message too.
    (new ListingJob(std::move(*listing), this))
        ->startWhole([bus = connection(), reply = message().createReply()](const QString& text) mutable {
            reply << text;
            bus.send(reply);
        });
    return {};
}

QString BusService::ListTo(const QDBusUnixFileDescriptor& out, bool json)
{
    std::optional<ListingJob::Listing> listing = m_dispatcher.listing(json);
    if (!listing)
        return {};
    // A descriptor below zero, from an invalid one or a failed duplicate, gives an immediate plain
    // reply with the reason, before any listing work starts.
    const int fd = out.isValid() ? UserPath::duplicate(out.fileDescriptor()) : -1;
    if (fd < 0)
        return u"no pipe to write into"_s;
    setDelayedReply(true);
    (new ListingJob(std::move(*listing), this))
        ->startInto(fd, [bus = connection(), reply = message().createReply()](const QString& failure) mutable {
            // The reply carries the failure text, which is empty when the whole listing was
            // written.
            reply << failure;
            bus.send(reply);
        });
    return {};
}

QString BusService::Next()
{
    return m_dispatcher.next();
}

QString BusService::History(bool json)
{
    return m_dispatcher.history(json);
}

QString BusService::Import(const QString& path)
{
    setDelayedReply(true);
    // The call message is kept instead of a ready reply, because only the outcome decides between
    // a plain reply and an error reply.
    m_dispatcher.importCalendar(path, [bus = connection(), call = message()](const CalendarImport::Outcome& outcome) {
        bus.send(outcome.ok ? call.createReply(outcome.text) : call.createErrorReply(refusedError(), outcome.text));
    });
    return {};
}

QString BusService::Sync()
{
    setDelayedReply(true);
    m_dispatcher.syncCalendar([bus = connection(), call = message()](bool ok, const QString& text) {
        bus.send(ok ? call.createReply(text) : call.createErrorReply(refusedError(), text));
    });
    return {};
}
