// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "app/command_line.h"
#include "app/listing_job.h"
#include "engine/calendar_import.h"
#include "engine/event_record.h"
#include "platform/clock.h"

#include <QList>
#include <QObject>

class PerformanceRecord;

#include <functional>
#include <optional>

// What the requests from outside act on: the running program.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    // Brings the program's open modal window (Properties, the wizard, a box) to the front; false when none is open.
    // `activationToken` is the desktop's leave to do so, where it asks for one (Wayland); it may be empty.
    virtual bool raiseModalWindow(const QString& activationToken) = 0;
    // Performs the command as the tray menu would. Properties and the wizard return only when their dialog closes;
    // their window comes forward with `activationToken`.
    virtual void perform(WindowCommand command, const QString& activationToken) = 0;
    // The events in stored order, the time now, whether the engine is switched off, and this machine's identity.
    virtual QList<EventRecord> events() const = 0;
    virtual LocalTime now() const = 0;
    virtual bool engineDisabled() const = 0;
    virtual QString machineId() const = 0;
    // What was performed, missed or dealt with.
    virtual const PerformanceRecord& performanceRecord() const = 0;
    // Puts the events of an iCalendar file into the program's table by UID, and saves; `done` gets the outcome
    // once the events are on disk (or why not). The file is read and parsed off the program's thread.
    using ImportDone = std::function<void(const CalendarImport::Outcome& outcome)>;
    virtual void importCalendar(const QString& path, ImportDone done) = 0;
    // Runs one calendar sync (or joins the one that runs); `done` gets whether it succeeded and what it says.
    virtual void syncCalendar(std::function<void(bool ok, const QString& text)> done) = 0;
};

// Performs requests that reach the running program from outside (a second start, a launcher action, a script on
// the bus). A request never runs inside the call that brings it: it is queued, so the caller's answer goes out at
// once and a dialog opened by one request does not hold up the next. Properties and the wizard open at most one
// dialog: while one is open or about to open, a further request raises it instead, so a burst of requests opens
// one window.
class RequestDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit RequestDispatcher(QObject* parent = nullptr);

    // Requests that come before the target is set wait for it.
    void setTarget(CommandTarget* target);

    void request(WindowCommand command);
    // The activation token for the window of the next Properties or wizard request (one token, one window).
    void setActivationToken(const QString& token) { m_activationToken = token; }
    // Answers for scripts, taken from the target at once. listing() is what list() lists, to be listed elsewhere
    // (none before the target is set).
    std::optional<ListingJob::Listing> listing(bool json) const;
    QString list(bool json) const;
    QString next() const;
    QString history(bool json) const;
    // Started at once, not queued; `done` gets the outcome when the import has ended.
    void importCalendar(const QString& path, CommandTarget::ImportDone done);
    void syncCalendar(std::function<void(bool ok, const QString& text)> done);

private:
    void execute(WindowCommand command);
    void flush();

    CommandTarget* m_target = nullptr;
    QList<WindowCommand> m_waiting; // before the target is set
    bool m_dialogPending = false;
    QString m_activationToken;
};
