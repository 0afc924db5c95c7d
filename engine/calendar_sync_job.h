// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/calendar_sync_plan.h"
#include "engine/calendar_sync_state.h"

#include <QDateTime>
#include <QObject>
#include <QtPlugin>

// One sync with a calendar collection, run by the network plugin without blocking the caller: it lists and
// fetches what changed on the server, plans against the events it was given, makes the uploads and deletions,
// and hands back the plan and what the server took. The caller applies the local changes to its table in one
// step (CalendarSyncPlan::apply) and saves once; a job abandoned before it finishes changes nothing here.
struct CalendarSyncRequest
{
    QString url;
    QString user;
    QString password;
    QString caFile;
    int timeoutMs = 60'000; // for each request, as long as it makes no progress
    QList<EventRecord> local;
    SyncState state;
    QString machine;
    QDateTime now;
};

struct CalendarSyncResult
{
    bool ok = false;
    QString error; // why the sync ended early; what was done before still counts
    CalendarSyncPlan::Plan plan;
    QHash<QString, std::optional<SyncEntry>> done; // the entries of the uploads and deletions that succeeded
    QString token;                                 // the new sync token
    int requests = 0;                              // HTTP requests made
};

class CalendarSyncJob : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start(const CalendarSyncRequest& request) = 0;

signals:
    void finished(const CalendarSyncResult& result);
};

// What the network plugin offers for calendars.
class CalendarSyncFactory
{
public:
    virtual ~CalendarSyncFactory() = default;
    virtual CalendarSyncJob* createCalendarSync(QObject* parent) = 0;
};

#define NudgelCalendarSyncFactory_iid "org.nudgel.CalendarSyncFactory/1"
Q_DECLARE_INTERFACE(CalendarSyncFactory, NudgelCalendarSyncFactory_iid)
