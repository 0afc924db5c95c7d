// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The calendar sync against servers that misbehave: each ends the sync with a clear reason, and nothing here is
// lost or changed.
#include "tests/net/caldav_home.h"
#include "tests/net/http_script_server.h"
#include "tests/support/test_support.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TestSupport;
using Answer = HttpScriptServer::Answer;
using Request = HttpScriptServer::Request;

namespace {
const QString kCollection = u"/cal/"_s;

// A well-formed, empty listing of the collection.
Answer emptyListing()
{
    return HttpScriptServer::reply(207, R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:">)"
                                        R"(<d:sync-token>http://t/1</d:sync-token></d:multistatus>)");
}
} // namespace

class TestCalDavHostile : public QObject
{
    Q_OBJECT

private slots:
    void badServerEndsTheSync_data()
    {
        QTest::addColumn<std::function<Answer(const Request&)>>("server");
        QTest::addColumn<QString>("reason");
        QTest::newRow("garbage XML") << std::function([](const Request&) {
            return HttpScriptServer::reply(207, "<d:multistatus xmlns:d=\"DAV:\"><d:response><<garbage");
        }) << u"not valid XML"_s;
        QTest::newRow("not a multi-status") << std::function([](const Request&) {
            return HttpScriptServer::reply(207, "<html><body>Welcome</body></html>");
        }) << u"not a WebDAV multi-status"_s;
        QTest::newRow("100 MB body") << std::function([](const Request&) {
            return Answer{"HTTP/1.1 207 Multi-Status\r\nContent-Length: 104857600\r\n\r\n", 100 * 1024 * 1024};
        }) << u"larger than 10 MB"_s;
        QTest::newRow("100 MB body without a length") << std::function([](const Request&) {
            return Answer{"HTTP/1.1 207 Multi-Status\r\nConnection: close\r\n\r\n", 100 * 1024 * 1024};
        }) << u"larger than 10 MB"_s;
        QTest::newRow("no answer") << std::function([](const Request&) { return Answer{}; })
                                   << u"did not answer in time"_s;
        // Never silent for long, never done: the request's whole time runs out.
        QTest::newRow("one byte at a time") << std::function([](const Request&) {
            return Answer{"HTTP/1.1 207 Multi-Status\r\nContent-Length: 100000\r\n\r\n", 0, 200};
        }) << u"did not answer in time"_s;
        QTest::newRow("401") << std::function([](const Request&) {
            return HttpScriptServer::reply(401, {}, "WWW-Authenticate: Basic realm=\"x\"\r\n");
        }) << u"refused the user name or password (401)"_s;
        QTest::newRow("412 on PUT") << std::function([](const Request& r) {
            return r.method == "PUT" ? HttpScriptServer::reply(412) : emptyListing();
        }) << u"changed on the server meanwhile (412)"_s;
        QTest::newRow("redirect to another host") << std::function([](const Request&) {
            return HttpScriptServer::reply(307, {}, "Location: http://calendar.invalid/cal/\r\n");
        }) << u"redirected to another server (calendar.invalid)"_s;
    }
    void badServerEndsTheSync()
    {
        QFETCH(std::function<Answer(const Request&)>, server);
        QFETCH(QString, reason);
        // The rows that end by time get a short time-out; the others a long one, so that a busy machine never
        // turns their reason into a time-out.
        const bool endsByTime = reason.contains(u"in time"_s);
        HttpScriptServer http;
        QVERIFY(http.start());
        http.answer = server;
        QTemporaryDir dir;
        CalDavHome home(dir.path(), u"me"_s, http.url(kCollection));
        home.settings.CalDavUser = u"me"_s;
        home.settings.CalDavPas = u"secret"_s;
        home.runner.setTimeoutMs(endsByTime ? 1500 : 120'000);
        home.add(simpleRecord(u"Tea"_s, QDate(2030, 1, 1), 0));
        const QList<EventRecord> before = home.table.storedRecords();

        const CalendarSyncRunner::Outcome o = home.sync();
        QVERIFY(!o.ok);
        QVERIFY2(o.message.contains(reason), qPrintable(o.message));
        QCOMPARE(home.table.storedRecords(), before);
        // Nothing counts as agreed with the server: the next sync sends the event again.
        QVERIFY(SyncState::load(home.runner.statePath(), home.settings.CalDavUrl).entries.isEmpty());
        // The password went only to this machine, and only as Basic.
        QVERIFY(!http.requests.isEmpty());
        QCOMPARE(http.requests.constFirst().headers.value("authorization"), "Basic " + "me:secret"_ba.toBase64());
    }

    // A redirect on the same server is followed; a server without sync-collection is listed by calendar-query.
    void sameServerRedirectAndCalendarQuery()
    {
        HttpScriptServer http;
        QVERIFY(http.start());
        http.answer = [](const Request& r) {
            if (r.path == "/old/")
                return HttpScriptServer::reply(308, {}, "Location: /cal/\r\n");
            if (r.body.contains("sync-collection"))
                return HttpScriptServer::reply(403);
            if (r.method == "PUT")
                return HttpScriptServer::reply(201, {}, "ETag: \"1\"\r\n");
            return emptyListing();
        };
        QTemporaryDir dir;
        CalDavHome home(dir.path(), u"me"_s, http.url(u"/old/"_s));
        home.add(simpleRecord(u"Tea"_s, QDate(2030, 1, 1), 0));
        const CalendarSyncRunner::Outcome o = home.sync();
        QVERIFY2(o.ok, qPrintable(o.message));
        QList<QByteArray> methods;
        for (const Request& r : std::as_const(http.requests))
            methods.append(r.method + ' ' + r.path + (r.body.contains("calendar-query") ? " query" : ""));
        QCOMPARE(methods.first(), "REPORT /old/"_ba);
        QVERIFY2(methods.contains("REPORT /cal/ query"_ba), methods.join(", ").constData());
        QCOMPARE(http.requests.constLast().method, "PUT"_ba);
        QCOMPARE(http.requests.constLast().headers.value("if-none-match"), "*"_ba);
    }

    // A password is never sent unencrypted to another machine: nothing is even asked.
    void passwordNeedsTlsOffThisMachine()
    {
        QTemporaryDir dir;
        CalDavHome home(dir.path(), u"me"_s, u"http://calendar.invalid/cal/"_s);
        home.settings.CalDavUser = u"me"_s;
        const CalendarSyncRunner::Outcome o = home.sync();
        QVERIFY(!o.ok);
        QVERIFY2(o.message.contains(u"https://"_s), qPrintable(o.message));
        QCOMPARE(o.requests, 0);
    }
};

QTEST_GUILESS_MAIN(TestCalDavHostile)
#include "test_caldav_hostile.moc"
