// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The main controller's side of the calendar sync: by hand, on the bus, and every few minutes as the settings say.
#include "app/main_controller.h"

#include "engine/calendar_sync_runner.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QTimer>

using namespace Qt::StringLiterals;

void TnudForm::setUpCalendarSync()
{
    m_calendarSync = new CalendarSyncRunner(*EvTable, m_events, m_settings, this);
    // A dialog that edits the events would take the server's changes back on Cancel: they wait for it to close.
    m_calendarSync->setApplyGuard([this] { return !m_editingOpen; });
    connect(m_calendarSync, &CalendarSyncRunner::finished, this, &TnudForm::calendarSyncFinished);
    m_calendarTimer = new QTimer(this);
    connect(m_calendarTimer, &QTimer::timeout, this, [this] { syncCalendar(); });
    scheduleCalendarSync();
}

void TnudForm::scheduleCalendarSync()
{
    const bool periodic = m_settings.CalDavEvery > 0 && !m_settings.CalDavUrl.trimmed().isEmpty();
    if (!periodic) {
        m_calendarTimer->stop();
        return;
    }
    const int interval = m_settings.CalDavEvery * 60'000;
    if (!m_calendarTimer->isActive() || m_calendarTimer->interval() != interval)
        m_calendarTimer->start(interval);
}

void TnudForm::syncCalendar(std::function<void(const CalendarSyncRunner::Outcome&)> done)
{
    if (done) {
        m_syncWaiters.append(std::move(done));
        m_syncByHand = true;
    }
    if (m_editingOpen) {
        m_syncAfterEditing = true;
        return;
    }
    fetchCalendarPassword();
    const LocalTime now = m_env.clock->now();
    m_calendarSync->start(m_settings.CalDavPas, QDateTime(now.date, QTime::fromMSecsSinceStartOfDay(now.msecs)));
}

void TnudForm::editingClosed()
{
    scheduleCalendarSync();
    m_calendarSync->applyPending();
    if (std::exchange(m_syncAfterEditing, false))
        syncCalendar();
}

void TnudForm::calendarSyncFinished(const CalendarSyncRunner::Outcome& outcome)
{
    if (outcome.localChanges > 0) {
        SaveSettings(); // the event count
        ArmNextEvent();
    }
    if (!outcome.ok || std::exchange(m_syncByHand, false))
        PostNotification(outcome.ok ? outcome.message : tr("Calendar sync: %1").arg(outcome.message));
    for (const auto& done : std::exchange(m_syncWaiters, {}))
        done(outcome);
}
