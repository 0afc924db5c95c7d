// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/calendar_sync_runner.h"

#include "settings/settings.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "platform/own_file.h"
#include "platform/plugin_loader.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

CalendarSyncRunner::CalendarSyncRunner(EvTable& table, EventStore& store, Settings& settings, QObject* parent)
    : QObject(parent), m_table(table), m_store(store), m_settings(settings)
{
}

// The state file lives in the directory of the event file.
QString CalendarSyncRunner::statePath() const
{
    return QFileInfo(m_store.eventFilePath()).absolutePath() + u"/calendar-sync.json"_s;
}

// isRunning() is also true while a finished result waits for the guard, so a second start() does
// nothing. Failures are emitted through the event loop, so finished() never comes before start()
// has returned.
void CalendarSyncRunner::start(const QString& password, const QDateTime& now)
{
    if (isRunning())
        return;
    const auto fail = [this](const QString& message) {
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                emit finished({false, message, {}, 0, 0});
            },
            Qt::QueuedConnection);
    };
    if (m_settings.CalDavUrl.trimmed().isEmpty())
        return fail(tr("No calendar address is set (Properties, Connection page)."));
    // What was agreed with the server cannot be read or kept there: a sync would take every event as new.
    if (const QString refused = OwnFile::replaceRefusal(statePath()); !refused.isEmpty())
        return fail(refused);
    CalendarSyncFactory* factory = m_factory ? m_factory : Plugins::find<CalendarSyncFactory>(u"network"_s);
    if (!factory)
        return fail(tr("The network plugin cannot be loaded."));
    // The buffer is posted so that request.local includes an edit not yet stored. Settings.Timeout
    // is in minutes: 2 gives 120000 ms.
    m_table.post();
    CalendarSyncRequest request;
    request.url = m_settings.CalDavUrl.trimmed();
    request.user = m_settings.CalDavUser;
    request.password = password;
    request.caFile = m_settings.CAFile;
    request.timeoutMs = m_timeoutMs > 0 ? m_timeoutMs : m_settings.Timeout * 60'000;
    request.local = m_table.storedRecords();
    request.state = SyncState::load(statePath(), request.url);
    request.machine = m_settings.MachineId;
    request.now = now;
    // The job is a child of the runner: destroying the runner destroys the job before its result
    // can reach the table.
    m_job = factory->createCalendarSync(this);
    connect(m_job, &CalendarSyncJob::finished, this, &CalendarSyncRunner::jobFinished);
    m_job->start(request);
}

void CalendarSyncRunner::applyPending()
{
    // The result is taken out before it is applied, so isRunning() is false once finished() is
    // emitted, and a handler may start the next sync.
    if (m_pending && (!m_canApply || m_canApply())) {
        const CalendarSyncResult result = std::move(*m_pending);
        m_pending.reset();
        applyResult(result);
    }
}

void CalendarSyncRunner::jobFinished(const CalendarSyncResult& result)
{
    CalendarSyncJob* job = m_job;
    // The job is deleted later because this runs from within its own signal.
    m_job = nullptr;
    job->deleteLater();
    m_pending = result;
    applyPending();
}

void CalendarSyncRunner::applyResult(const CalendarSyncResult& result)
{
    Outcome outcome;
    outcome.requests = result.requests;
    outcome.sent = static_cast<int>(result.done.size());
    outcome.report = result.plan.report;
    // What was done before a failure still counts: the server holds it now.
    SyncState state = SyncState::load(statePath(), m_settings.CalDavUrl.trimmed());
    outcome.localChanges = CalendarSyncPlan::apply(m_table, state, result.plan, result.done, m_settings.MachineId);
    state.token = result.token;
    // The event file is saved and its saves are finished before the state is written, so the state
    // never describes events not yet on disk.
    if (outcome.localChanges > 0) {
        m_store.SaveEventFile();
        m_store.finishSaves();
    }
    const bool saved = state.save(statePath());
    // The message gives the sync's error first, then a failure to save the state, and otherwise
    // the summary.
    outcome.ok = result.ok && saved;
    if (!result.ok)
        outcome.message = result.error;
    else if (!saved)
        outcome.message = tr("The sync state cannot be saved in %1").arg(statePath());
    else
        outcome.message = tr("Calendar synced: %1 changed here, %2 sent to the server.")
                              .arg(outcome.localChanges)
                              .arg(result.done.size());
    emit finished(outcome);
}
