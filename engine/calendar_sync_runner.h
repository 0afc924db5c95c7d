// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/calendar_sync_job.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class EventStore;
class EvTable;
struct Settings;

// Runs one sync at a time with the collection of the settings and brings its outcome home: the server's changes
// go into the table in one step, the event file is saved once, and only then the agreed state (so that a run cut
// short between the two never takes an old event for a new change). A sync abandoned before its end (the
// runner destroyed) changes nothing here.
class CalendarSyncRunner : public QObject
{
    Q_OBJECT
public:
    struct Outcome
    {
        bool ok = false;
        QString message;    // the reason of a failure, or a summary of what changed
        QStringList report; // what was worth telling, event by event
        int localChanges = 0;
        int requests = 0;
        int sent = 0; // uploads and deletions the server took
    };

    CalendarSyncRunner(EvTable& table, EventStore& store, Settings& settings, QObject* parent = nullptr);

    // The sync jobs come from the network plugin unless a factory is given (the tests).
    void setFactory(CalendarSyncFactory* factory) { m_factory = factory; }
    // Each request's time-out; by default the Connection page's time-out.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // While this says no (a dialog edits the table), a finished sync waits with its changes until applyPending().
    void setApplyGuard(std::function<bool()> canApply) { m_canApply = std::move(canApply); }
    void applyPending();

    bool isRunning() const { return m_job != nullptr || m_pending.has_value(); }
    // Starts a sync unless one runs (its end is then reported for both). `password` is the calendar password.
    void start(const QString& password, const QDateTime& now);

    QString statePath() const;

signals:
    // After the outcome is applied and saved.
    void finished(const CalendarSyncRunner::Outcome& outcome);

private:
    void jobFinished(const CalendarSyncResult& result);
    void applyResult(const CalendarSyncResult& result);

    EvTable& m_table;
    EventStore& m_store;
    Settings& m_settings;
    CalendarSyncFactory* m_factory = nullptr;
    int m_timeoutMs = 0;
    QPointer<CalendarSyncJob> m_job;
    std::function<bool()> m_canApply;
    std::optional<CalendarSyncResult> m_pending;
};
