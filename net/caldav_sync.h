// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/calendar_sync_job.h"

class CalDavClient;

// The sync job over CalDAV: sync-collection where the server offers it (calendar-query otherwise) for the ETags,
// calendar-multiget for the changed events, PUT with If-Match / If-None-Match: * and DELETE with If-Match for the
// local changes. The first failing request ends the job with its reason (those under way still finish).
class CalDavSync final : public CalendarSyncJob
{
    Q_OBJECT
public:
    using CalendarSyncJob::CalendarSyncJob;
    void start(const CalendarSyncRequest& request) override;

private:
    void list(bool incremental);
    void listed(const CalendarSyncPlan::Listing& listing);
    void fetchNext();
    void runRequests();
    void upload(const CalendarSyncPlan::Upload& up);
    void remove(const CalendarSyncPlan::Removal& rm);
    void requestEnded(const QString& failure);
    void finish(const QString& error = {});
    // The reason for a failed request, in words for the user.
    QString reasonOf(const QString& what, int status, const QString& error) const;

    CalendarSyncRequest m_request;
    CalDavClient* m_client = nullptr;
    QString m_path;
    CalendarSyncPlan::Listing m_listing;
    QStringList m_toFetch;
    QList<CalendarSyncPlan::RemoteEvent> m_fetched;
    QStringList m_report;
    CalendarSyncResult m_result;
    qsizetype m_nextUpload = 0;
    qsizetype m_nextRemoval = 0;
    int m_inFlight = 0;
    QString m_failure; // the first failed request's reason; no more are started
};
