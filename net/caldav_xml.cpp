// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/caldav_xml.h"

#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace CalDavXml {
namespace {
const QString kDav = u"DAV:"_s;
const QString kCalDav = u"urn:ietf:params:xml:ns:caldav"_s;

// Writes the XML declaration, binds the prefixes d: to DAV and c: to CalDAV, and opens the root
// element in `ns`. The callback then fills the root before it is closed.
template <typename Body> QByteArray document(const QString& root, const QString& ns, Body body)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kDav, u"d"_s);
    w.writeNamespace(kCalDav, u"c"_s);
    w.writeStartElement(ns, root);
    body(w);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

void etagProp(QXmlStreamWriter& w)
{
    w.writeStartElement(kDav, u"prop"_s);
    w.writeEmptyElement(kDav, u"getetag"_s);
    w.writeEndElement();
}

// For "HTTP/1.1 200 OK", splitting gives ["HTTP/1.1", "200", "OK"] and the result is 200. A line
// with no second part, or a non-numeric one, gives 0.
int statusOf(const QString& line)
{
    // "HTTP/1.1 200 OK"
    const QStringList parts = line.simplified().split(u' ');
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}
} // namespace

QByteArray syncCollection(const QString& token)
{
    return document(u"sync-collection"_s, kDav, [&](QXmlStreamWriter& w) {
        w.writeTextElement(kDav, u"sync-token"_s, token);
        // Sync-level 1 asks for the collection's direct members only.
        w.writeTextElement(kDav, u"sync-level"_s, u"1"_s);
        etagProp(w);
    });
}

QByteArray etagQuery()
{
    // The nested filter, VCALENDAR then VEVENT, limits the answer to event resources, and only
    // getetag is requested.
    return document(u"calendar-query"_s, kCalDav, [](QXmlStreamWriter& w) {
        etagProp(w);
        w.writeStartElement(kCalDav, u"filter"_s);
        w.writeStartElement(kCalDav, u"comp-filter"_s);
        w.writeAttribute(u"name"_s, u"VCALENDAR"_s);
        w.writeStartElement(kCalDav, u"comp-filter"_s);
        w.writeAttribute(u"name"_s, u"VEVENT"_s);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray multiget(const QStringList& hrefs)
{
    return document(u"calendar-multiget"_s, kCalDav, [&](QXmlStreamWriter& w) {
        w.writeStartElement(kDav, u"prop"_s);
        w.writeEmptyElement(kDav, u"getetag"_s);
        w.writeEmptyElement(kCalDav, u"calendar-data"_s);
        w.writeEndElement();
        for (const QString& href : hrefs)
            w.writeTextElement(kDav, u"href"_s, QString::fromLatin1(QUrl(href).toEncoded()));
    });
}

QString hrefPath(const QString& href)
{
    return QUrl(href.trimmed()).path(QUrl::FullyDecoded);
}

// Reads the answer as a stream. Each response collects an href, an optional status of its own (a
// sync-collection removal) and one or more propstat blocks. Only a 2xx propstat copies its ETag
// and data and marks the resource 200; a 404 propstat for a missing property leaves it untouched.
MultiStatus parse(const QByteArray& body)
{
    MultiStatus result;
    QXmlStreamReader r(body);
    bool root = false;
    Resource current;
    bool inResponse = false;
    bool inPropstat = false;
    int propstatStatus = 0;
    QString etag;
    QByteArray data;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QStringView ns = r.namespaceUri();
            const QStringView name = r.name();
            // Only the first start element is checked for being DAV multistatus.
            if (!root) {
                if (ns != kDav || name != u"multistatus") {
                    result.error = u"the server's answer is not a WebDAV multi-status"_s;
                    return result;
                }
                root = true;
            } else if (ns == kDav && name == u"response") {
                current = Resource();
                inResponse = true;
            } else if (ns == kDav && name == u"href" && inResponse) {
                current.href = hrefPath(r.readElementText());
            } else if (ns == kDav && name == u"propstat") {
                // Values are reset per propstat, so those from a failed block are never carried
                // into a later successful one.
                inPropstat = true;
                propstatStatus = 0;
                etag.clear();
                data.clear();
            } else if (ns == kDav && name == u"status") {
                const int status = statusOf(r.readElementText());
                // A status inside a propstat belongs to that block; a status directly under
                // response is the resource's own.
                if (inPropstat)
                    propstatStatus = status;
                else if (inResponse)
                    current.status = status;
            } else if (ns == kDav && name == u"getetag") {
                etag = r.readElementText().trimmed();
            } else if (ns == kCalDav && name == u"calendar-data") {
                data = r.readElementText().toUtf8();
            } else if (ns == kDav && name == u"sync-token" && !inResponse) {
                result.syncToken = r.readElementText().trimmed();
            }
        } else if (r.isEndElement()) {
            if (r.namespaceUri() == kDav && r.name() == u"propstat") {
                inPropstat = false;
                if (propstatStatus / 100 == 2) {
                    if (!etag.isEmpty())
                        current.etag = etag;
                    if (!data.isEmpty())
                        current.calendarData = data;
                    current.status = 200;
                }
            } else if (r.namespaceUri() == kDav && r.name() == u"response") {
                inResponse = false;
                // Responses without an href are dropped.
                if (!current.href.isEmpty())
                    result.resources.append(current);
            }
        }
    }
    // On malformed XML, resources already read are discarded so that no partial answer is used. A
    // body with no elements at all leaves root unset and is reported as empty.
    if (r.hasError()) {
        result.resources.clear();
        result.error = u"the server's answer is not valid XML (line %1: %2)"_s.arg(r.lineNumber()).arg(r.errorString());
    } else if (!root) {
        result.error = u"the server's answer is empty"_s;
    }
    return result;
}

} // namespace CalDavXml
