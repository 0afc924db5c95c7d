// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/request_dispatcher.h"

#include "engine/event_listing.h"
#include "engine/history_texts.h"
#include "engine/performance_record.h"

#include <limits>

namespace {
bool opensDialog(WindowCommand command)
{
    return command == WindowCommand::Properties || command == WindowCommand::Wizard;
}
} // namespace

using namespace Qt::StringLiterals;

RequestDispatcher::RequestDispatcher(QObject* parent) : QObject(parent)
{
}

void RequestDispatcher::setTarget(CommandTarget* target)
{
    m_target = target;
    flush();
}

void RequestDispatcher::request(WindowCommand command)
{
    if (opensDialog(command)) {
        if (m_dialogPending)
            return;
        if (m_target && m_target->raiseModalWindow(m_activationToken)) {
            m_activationToken.clear();
            return;
        }
        m_dialogPending = true;
    }
    m_waiting.append(command);
    flush();
}

void RequestDispatcher::flush()
{
    if (!m_target)
        return;
    for (WindowCommand command : std::as_const(m_waiting))
        QMetaObject::invokeMethod(
            this, [this, command] { execute(command); }, Qt::QueuedConnection);
    m_waiting.clear();
}

void RequestDispatcher::execute(WindowCommand command)
{
    if (!opensDialog(command)) {
        m_target->perform(command, {});
        return;
    }
    m_dialogPending = false;
    const QString token = std::exchange(m_activationToken, {});
    // Another way in (the tray menu) may have opened a dialog meanwhile.
    if (m_target->raiseModalWindow(token))
        return;
    m_target->perform(command, token);
}

std::optional<ListingJob::Listing> RequestDispatcher::listing(bool json) const
{
    if (!m_target)
        return std::nullopt;
    return ListingJob::Listing{m_target->events(), m_target->now(), m_target->machineId(), json};
}

QString RequestDispatcher::list(bool json) const
{
    const std::optional<ListingJob::Listing> l = listing(json);
    if (!l)
        return {};
    return json ? EventListing::listJson(l->records, l->now, l->machine)
                : EventListing::listText(l->records, l->now, l->machine);
}

QString RequestDispatcher::history(bool json) const
{
    if (!m_target)
        return {};
    const QList<Performance> entries = m_target->performanceRecord().latest(std::numeric_limits<int>::max());
    return json ? HistoryTexts::listJson(entries) : HistoryTexts::listText(entries);
}

QString RequestDispatcher::next() const
{
    if (!m_target)
        return {};
    return EventListing::nextText(
        EventListing::nextDue(m_target->events(), m_target->now(), m_target->engineDisabled(), m_target->machineId()));
}

void RequestDispatcher::importCalendar(const QString& path, CommandTarget::ImportDone done)
{
    if (!m_target)
        return done({false, tr("Nudgel is still starting: try again in a moment.")});
    // Properties edits the table and would take the import back on Cancel; the wizard may be adding to it.
    if (m_dialogPending || m_target->raiseModalWindow({}))
        return done({false, tr("Nudgel has a window open: close it, then import again.")});
    m_target->importCalendar(path, std::move(done));
}

void RequestDispatcher::syncCalendar(std::function<void(bool ok, const QString& text)> done)
{
    if (!m_target)
        return done(false, tr("Nudgel is still starting: try again in a moment."));
    m_target->syncCalendar(std::move(done));
}
