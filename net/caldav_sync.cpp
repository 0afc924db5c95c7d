// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/caldav_sync.h"

#include "engine/ical_calendar.h"
#include "net/caldav_client.h"
#include "net/caldav_xml.h"

using namespace Qt::StringLiterals;
using CalendarSyncPlan::Listing;

namespace {
// Events fetched per calendar-multiget request.
constexpr int kFetchBatch = 200;

// Uploads and deletions under way at once.
constexpr int kParallelRequests = 4;
} // namespace

void CalDavSync::start(const CalendarSyncRequest& request)
{
    m_request = request;
    m_client =
        new CalDavClient({QUrl(request.url), request.user, request.password, request.caFile, request.timeoutMs}, this);
    // Appending a missing trailing slash turns "/cal" into "/cal/", so the collection's own entry
    // can be recognised in a listing however the server writes it, and the plan gets a single form
    // of the path.
    m_path = QUrl(request.url).path(QUrl::FullyDecoded);
    if (!m_path.endsWith(u'/'))
        m_path += u'/';
    // The refusal is queued rather than reported at once, so finished() is emitted only after
    // start() has returned and the caller's connection is in place.
    if (const QString refused = m_client->refusal(); !refused.isEmpty()) {
        // Reported after the caller has connected to the job's end.
        QMetaObject::invokeMethod(
            this, [this, refused] { finish(refused); }, Qt::QueuedConnection);
        return;
    }
    list(true);
}

// Status 401 or 403 means the credentials, 412 means a failed If-Match precondition, and any other
// non-zero status is quoted. Status 0 uses the client's error text. For example, ("Listing the
// calendar", 500, "") gives "Listing the calendar: the server answered 500".
QString CalDavSync::reasonOf(const QString& what, int status, const QString& error) const
{
    QString reason;
    if (status == 401 || status == 403)
        reason = u"the server refused the user name or password (%1)"_s.arg(status);
    else if (status == 412)
        reason = u"the event changed on the server meanwhile (412); the next sync takes it up"_s;
    else if (status != 0)
        reason = u"the server answered %1"_s.arg(status);
    else
        reason = error;
    return what + u": "_s + reason;
}

// An incremental listing is a sync-collection REPORT at Depth 0 with the stored token; otherwise
// it is a calendar-query at Depth 1. A 403 or 409 with a token retries sync-collection with no
// token. Any other sync-collection failure except 401 or status 0 falls back to calendar-query,
// whose own failure ends the job.
void CalDavSync::list(bool incremental)
{
    const bool syncCollection = incremental;
    const QByteArray body = syncCollection ? CalDavXml::syncCollection(m_request.state.token) : CalDavXml::etagQuery();
    const QByteArray depth = syncCollection ? "0" : "1";
    m_client->send("REPORT", m_path, body, {{"Depth", depth}}, [this, syncCollection](const CalDavClient::Response& r) {
        if (r.status == 207) {
            const CalDavXml::MultiStatus ms = CalDavXml::parse(r.body);
            if (!ms.error.isEmpty())
                return finish(u"Listing the calendar: "_s + ms.error);
            Listing listing;
            // The listing names every event only for calendar-query or for a sync-collection
            // started without a token. With a token, the server reports just the changes since
            // that token.
            listing.complete = !syncCollection || m_request.state.token.isEmpty();
            for (const CalDavXml::Resource& res : ms.resources) {
                // The collection itself can appear among the responses, with or without its
                // trailing slash.
                if (res.href == m_path || res.href + u'/' == m_path)
                    continue;
                // A 404 entry is a resource the server reports as removed, and a 2xx entry carries
                // its ETag. Entries with any other status are dropped.
                if (res.status == 404)
                    listing.removed.insert(res.href);
                else if (res.status / 100 == 2)
                    listing.etags.insert(res.href, res.etag);
            }
            // Only sync-collection yields a token to store; after calendar-query the result token
            // is empty.
            m_result.token = syncCollection ? ms.syncToken : QString();
            return listed(listing);
        }
        // Credential and transport failures are not retried with another kind of listing.
        if (r.status == 401 || r.status == 0)
            return finish(reasonOf(u"Listing the calendar"_s, r.status, r.error));
        if (syncCollection && !m_request.state.token.isEmpty() && (r.status == 403 || r.status == 409)) {
            // The token is no longer valid: everything is listed anew.
            m_request.state.token.clear();
            return list(true);
        }
        if (syncCollection)
            return list(false); // the server does not offer sync-collection
        finish(reasonOf(u"Listing the calendar"_s, r.status, r.error));
    });
}

void CalDavSync::listed(const Listing& listing)
{
    m_listing = listing;
    m_toFetch = CalendarSyncPlan::hrefsToFetch(m_request.state, listing);
    fetchNext();
}

// Each call sends one multiget for at most kFetchBatch hrefs and calls itself again from the
// callback. For example, 450 hrefs take three requests of 200, 200 and 50. Once nothing is left,
// the plan is built and the writes begin.
void CalDavSync::fetchNext()
{
    if (m_toFetch.isEmpty()) {
        m_result.plan =
            CalendarSyncPlan::plan(m_request.local, m_request.state, m_listing, m_fetched, m_request.machine, m_path);
        // Lines about events that could not be read come before the plan's own report lines.
        m_result.plan.report = m_report + m_result.plan.report;
        return runRequests();
    }
    const QStringList batch = m_toFetch.mid(0, kFetchBatch);
    m_toFetch.remove(0, batch.size());
    m_client->send("REPORT", m_path, CalDavXml::multiget(batch), {{"Depth", "1"}},
                   [this](const CalDavClient::Response& r) {
                       if (r.status != 207)
                           return finish(reasonOf(u"Fetching events"_s, r.status, r.error));
                       const CalDavXml::MultiStatus ms = CalDavXml::parse(r.body);
                       if (!ms.error.isEmpty())
                           return finish(u"Fetching events: "_s + ms.error);
                       const ICalendar::Context context{m_request.machine, m_request.now, QString()};
                       for (const CalDavXml::Resource& res : ms.resources) {
                           // Entries without data or without a 2xx status are skipped. Events that
                           // cannot be read are named in the report and left out of m_fetched, and
                           // only the first record of each event is used.
                           if (res.status / 100 != 2 || res.calendarData.isEmpty())
                               continue;
                           const ICalendar::ImportResult read = ICalendar::importCalendar(res.calendarData, context);
                           if (!read.ok() || read.records.isEmpty()) {
                               m_report.append(res.href + u": not read ("_s + read.error + u"), left as it is"_s);
                               continue;
                           }
                           m_report.append(read.report);
                           m_fetched.append({res.href, res.etag, read.records.constFirst()});
                       }
                       fetchNext();
                   });
}

// Up to kParallelRequests writes run at once, with every upload dispatched before any removal.
// After a failure nothing new starts, and finish() waits until the in-flight count drops to zero.
// With an empty plan, it finishes at once with an empty failure, which means success.
void CalDavSync::runRequests()
{
    const CalendarSyncPlan::Plan& plan = m_result.plan;
    // A few requests at once: a server that takes its time over each write is not waited on one by one.
    while (m_failure.isEmpty() && m_inFlight < kParallelRequests &&
           (m_nextUpload < plan.uploads.size() || m_nextRemoval < plan.removals.size())) {
        // Counted before sending; each request's callback undoes this through requestEnded().
        ++m_inFlight;
        if (m_nextUpload < plan.uploads.size())
            upload(plan.uploads[m_nextUpload++]);
        else
            remove(plan.removals[m_nextRemoval++]);
    }
    if (m_inFlight == 0)
        finish(m_failure);
}

void CalDavSync::requestEnded(const QString& failure)
{
    --m_inFlight;
    // Only the first failure is kept as the job's reason.
    if (m_failure.isEmpty())
        m_failure = failure;
    runRequests();
}

void CalDavSync::upload(const CalendarSyncPlan::Upload& up)
{
    CalDavClient::Headers headers;
    // A new event is sent with If-None-Match: *, so the PUT fails if the href already exists. A
    // changed event is sent with If-Match, so an edit made on the server in the meantime gives
    // 412.
    if (up.create)
        headers.append({QByteArray("If-None-Match"), QByteArray("*")});
    else
        headers.append({QByteArray("If-Match"), up.etag.toUtf8()});
    const QByteArray body = ICalendar::exportCalendar({up.record}, {m_request.machine, m_request.now, QString()});
    m_client->send("PUT", up.href, body, headers, [this, up](const CalDavClient::Response& r) {
        if (r.status / 100 != 2)
            return requestEnded(
                reasonOf(u"Uploading \u201c"_s + up.record.text(EvField::EvName) + u"\u201d"_s, r.status, r.error));
        // Records the href, the ETag from the answer (empty when the server sends none) and the
        // hash under the event's uid.
        m_result.done.insert(up.uid, SyncEntry{up.href, r.etag, up.hash});
        requestEnded({});
    });
}

void CalDavSync::remove(const CalendarSyncPlan::Removal& rm)
{
    CalDavClient::Headers headers;
    // Without a known ETag, the DELETE is unconditional.
    if (!rm.etag.isEmpty())
        headers.append({QByteArray("If-Match"), rm.etag.toUtf8()});
    m_client->send("DELETE", rm.href, {}, headers, [this, rm](const CalDavClient::Response& r) {
        // A 404 counts as done, since the event is already gone. The uid is recorded with no
        // entry.
        if (r.status / 100 != 2 && r.status != 404)
            return requestEnded(reasonOf(u"Deleting an event on the server"_s, r.status, r.error));
        m_result.done.insert(rm.uid, std::nullopt);
        requestEnded({});
    });
}

void CalDavSync::finish(const QString& error)
{
    m_result.error = error;
    m_result.ok = error.isEmpty();
    // The token the job started from is put back. If a stale token was cleared during listing,
    // this token is empty, and the next sync lists everything.
    if (!m_result.ok)
        m_result.token = m_request.state.token; // the next sync lists from where this one started
    m_result.requests = m_client ? m_client->requestCount() : 0;
    emit finished(m_result);
}
