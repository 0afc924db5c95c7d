// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/history_texts.h"

#include "engine/outcome_texts.h"
#include "engine/time_text.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace HistoryTexts {
namespace {
// The listed moment from whenMs(), read in the system's local time zone.
QDateTime localMoment(const Performance& entry)
{
    return QDateTime::fromMSecsSinceEpoch(whenMs(entry));
}

// A tab or line break inside a field would break a line-per-entry listing; it reads as a space.
QString oneLine(QString text)
{
    // The text was taken by value, so changing its characters in place leaves the caller's string
    // as it was.
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}

// A real moment in local time with its offset from UTC: "2026-12-16T08:00:03+01:00".
QString isoWithOffset(qint64 utcMs)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs);
    // Recasting the local moment with a fixed offset makes Qt::ISODate write that offset after the
    // time, so a reader gets the exact moment without knowing the zone.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

QString csvField(const QString& text)
{
    // Only a field holding a comma, a quote or a line break gets quoted, with each inner quote
    // doubled; for example, Say "hi", then becomes "Say ""hi"", then".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}
} // namespace

qint64 whenMs(const Performance& entry)
{
    // Missed and dismissed entries never started, so they are placed at their due time; every
    // other kind is placed at its start time.
    const bool notPerformed = entry.kind == PerformanceKind::Missed || entry.kind == PerformanceKind::Dismissed;
    return notPerformed ? entry.dueUtc : entry.startedUtc;
}

QString whenIso(const Performance& entry)
{
    return localMoment(entry).toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

QString whenLocal(const Performance& entry)
{
    const QDateTime moment = localMoment(entry);
    return QLocale().toString(moment.date(), shortDateFormat()) + u' ' +
           longTimeText(moment.time().msecsSinceStartOfDay());
}

QString outcomeText(const Performance& entry, Wording wording)
{
    const bool shown = wording == Wording::Shown;
    // A Started entry is worded "running" rather than by its kind name, as in listJson and csv.
    const QString stored =
        entry.kind == PerformanceKind::Started ? u"running"_s : PerformanceRecord::kindName(entry.kind);
    const QString kind = shown ? OutcomeTexts::kindText(entry.kind) : stored;
    const QString detail = shown ? OutcomeTexts::detailText(entry.text) : entry.text;
    QString words = kind;
    // A performed entry with detail shows only the detail; any other kind with detail shows kind
    // and detail together, e.g. "failed: 550 recipient unknown".
    if (entry.kind == PerformanceKind::Performed && !detail.isEmpty())
        words = detail; // a plain success says what it did
    else if (!detail.isEmpty())
        words = shown ? OutcomeTexts::joined(kind, detail) : kind + u": "_s + detail;
    // A count above 1 adds how many times it happened; for example, missed with count 3 gives
    // "missed (3 times)".
    if (entry.count > 1)
        words = shown ? OutcomeTexts::times(words, entry.count)
                      : words + u" ("_s + QString::number(entry.count) + u" times)"_s;
    return words;
}

QString listText(const QList<Performance>& entries)
{
    QString out;
    for (const Performance& p : entries) {
        // Each free-text field goes through oneLine so that one entry stays on one tab-separated
        // line.
        out += QStringList{whenIso(p), oneLine(p.name), oneLine(p.action), oneLine(outcomeText(p))}.join(u'\t') + u'\n';
    }
    return out;
}

QString listJson(const QList<Performance>& entries)
{
    QJsonArray array;
    for (const Performance& p : entries) {
        // Unlike the text listings, both moments carry their UTC offset, and the stored kind word
        // and the raw detail come as separate fields.
        QJsonObject o{
            {u"when"_s, isoWithOffset(whenMs(p))},
            {u"event"_s, p.name},
            {u"uid"_s, p.uid},
            {u"action"_s, p.action},
            {u"due"_s, isoWithOffset(p.dueUtc)},
            {u"outcome"_s, p.kind == PerformanceKind::Started ? u"running"_s : PerformanceRecord::kindName(p.kind)},
            {u"failed"_s, PerformanceFilter::isFailure(p.kind)},
            {u"text"_s, p.text},
            {u"count"_s, p.count}};
        array.append(o);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

QString csv(const QList<Performance>& entries)
{
    // The header row ends in CRLF, like every record after it.
    QString out = u"When,Event,Action,Outcome,What happened\r\n"_s;
    for (const Performance& p : entries) {
        out += QStringList{whenIso(p), csvField(p.name), csvField(p.action),
                           p.kind == PerformanceKind::Started ? u"running"_s : PerformanceRecord::kindName(p.kind),
                           csvField(outcomeText(p))}
                   .join(u',') +
               u"\r\n"_s;
    }
    return out;
}
} // namespace HistoryTexts
