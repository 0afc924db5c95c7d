// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The WebDAV and CalDAV bodies the calendar sync sends (RFC 4918, 4791, 6578), and the reading of the server's
// multi-status answers.
namespace CalDavXml {

QByteArray syncCollection(const QString& token); // the sync-collection REPORT, asking for ETags
QByteArray etagQuery();                          // the calendar-query REPORT for every event's ETag
QByteArray multiget(const QStringList& hrefs);   // the calendar-multiget REPORT for the events' data

struct Resource
{
    QString href; // the path, percent-decoded
    int status = 0;
    QString etag;
    QByteArray calendarData;
};

struct MultiStatus
{
    QList<Resource> resources;
    QString syncToken;
    QString error; // non-empty when the answer is not a readable multi-status
};

MultiStatus parse(const QByteArray& body);

// The path of an href as the server may write it (absolute URL or path, percent-encoded), decoded.
QString hrefPath(const QString& href);

} // namespace CalDavXml
