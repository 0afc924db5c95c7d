// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_listing.h"

#include "engine/event_origin.h"
#include "engine/local_moment.h"
#include "engine/recurrence.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace EventListing {
namespace {
// Builds phrases such as countText(3, u"hour") → "3 hours"; the "s" is added for every count
// except exactly 1, so 0 and negative counts are plural too.
QString countText(int count, const QString& unit)
{
    return QString::number(count) + u' ' + unit + (count == 1 ? QString() : u"s"_s);
}

// Puts a record's due date and time into the same (day number, milliseconds) form as the clock
// reading below, so the two compare directly.
Occurrence occurrenceOf(const EventRecord& r)
{
    return {r.day(EvField::EvDate), r.time(EvField::EvTime)};
}

Occurrence occurrenceOf(const LocalTime& now)
{
    return {EventFields::dayNumber(now.date), now.msecs};
}
} // namespace

// Out-of-range type numbers still get a readable name instead of an index error, e.g. -1 gives
// "Unknown (-1)".
QString typeName(int type)
{
    const QStringList& names = eventTypeNames();
    return type >= 0 && type < names.size() ? names[type] : u"Unknown ("_s + QString::number(type) + u')';
}

// Units go from largest to smallest and zero counts are skipped: months 1, days 0, hours 3,
// minutes 30 gives "every 1 month, 3 hours, 30 minutes". A recurring event with every count zero
// reads "every 0 minutes".
QString recurrenceText(const EventRecord& r)
{
    if (!r.flag(EvField::EvRec))
        return u"once"_s;
    QStringList parts;
    const std::pair<EvField, QString> units[] = {{EvField::EvRecMonths, u"month"_s},
                                                 {EvField::EvRecDays, u"day"_s},
                                                 {EvField::EvRecHours, u"hour"_s},
                                                 {EvField::EvRecMinutes, u"minute"_s}};
    for (const auto& [field, unit] : units) {
        if (const int count = r.number(field); count != 0)
            parts.append(countText(count, unit));
    }
    QString text = parts.isEmpty() ? u"every 0 minutes"_s : u"every "_s + parts.join(u", ");
    // The finish date is shown only when its use flag is set; a stored date without the flag is
    // ignored.
    if (r.flag(EvField::EVRecUseFinDate))
        text += u", until "_s + r.date(EvField::EvRecFinDate).toString(Qt::ISODate);
    return text;
}

// The order of checks decides the label. Inactive wins over everything, then another machine, then
// the startup type. Only after those is the due moment compared with now, and a due moment equal
// to now counts as past.
QString stateText(const EventRecord& r, const LocalTime& now, const QString& thisMachine)
{
    if (r.flag(EvField::EvInactive))
        return u"inactive"_s;
    if (!EventOrigin::performsHere(r, thisMachine))
        return u"performed on "_s + EventOrigin::effectiveHost(r, thisMachine);
    if (r.number(EvField::EvType) == EvStartupMessage)
        return u"startup"_s;
    return occurrenceOf(r) <= occurrenceOf(now) ? u"past"_s : u"active"_s;
}

QString dueText(const EventRecord& r)
{
    // Milliseconds are dropped: a time of 3723500 ms prints as "01:02:03".
    const int msecs = r.time(EvField::EvTime);
    return r.date(EvField::EvDate).toString(Qt::ISODate) + u'T' +
           QTime::fromMSecsSinceStartOfDay(msecs).toString(u"HH:mm:ss"_s);
}

namespace {
using Rows = std::span<const EventRecord>;

// Each record becomes one newline-terminated line of five tab-separated columns, so pieces can be
// joined with nothing between them.
QByteArray textLines(Rows records, const LocalTime& now, const QString& thisMachine)
{
    QString out;
    for (const EventRecord& r : records) {
        // A tab or line break inside a name would break the columns; it reads as a space.
        QString name = r.text(EvField::EvName);
        for (QChar& c : name) {
            if (c == u'\t' || c == u'\n' || c == u'\r')
                c = u' ';
        }
        out += QStringList{name, dueText(r), typeName(r.number(EvField::EvType)), recurrenceText(r),
                           stateText(r, now, thisMachine)}
                   .join(u'\t') +
               u'\n';
    }
    return out.toUtf8();
}

// The objects of the records as they stand inside the indented array: "    {...},\n    {...}", without the
// brackets around them.
QByteArray jsonObjects(Rows records, const LocalTime& now, const QString& thisMachine)
{
    QJsonArray array;
    for (const EventRecord& r : records) {
        array.append(QJsonObject{{u"name"_s, r.text(EvField::EvName)},
                                 {u"due"_s, dueText(r)},
                                 {u"type"_s, typeName(r.number(EvField::EvType))},
                                 {u"recurrence"_s, recurrenceText(r)},
                                 {u"state"_s, stateText(r, now, thisMachine)}});
    }
    const QByteArray whole = QJsonDocument(array).toJson(QJsonDocument::Indented); // "[\n" objects "\n]\n"
    // Skipping the 2 bytes of "[\n" and stopping 3 bytes before the end removes the "\n]\n",
    // leaving size − 5 bytes. writeList then supplies the brackets and commas once for the whole
    // list.
    return whole.mid(2, whole.size() - 5);
}

QString collected(const QList<EventRecord>& records, const LocalTime& now, const QString& thisMachine, bool json)
{
    QByteArray out;
    // The sink never refuses, so the whole list is always gathered into one buffer.
    writeList(records, now, thisMachine, json, [&out](const QByteArray& piece) {
        out += piece;
        return true;
    });
    return QString::fromUtf8(out);
}
} // namespace

QString listText(const QList<EventRecord>& records, const LocalTime& now, const QString& thisMachine)
{
    return collected(records, now, thisMachine, false);
}

QString listJson(const QList<EventRecord>& records, const LocalTime& now, const QString& thisMachine)
{
    return collected(records, now, thisMachine, true);
}

bool writeList(const QList<EventRecord>& records, const LocalTime& now, const QString& thisMachine, bool json,
               const std::function<bool(const QByteArray&)>& take, int rowsPerPiece)
{
    if (json && !take("[\n"))
        return false;
    // With 2500 records and pieces of 1000, the pieces hold 1000, 1000 and 500 rows. In JSON,
    // ",\n" follows the first two pieces (0+1000 and 1000+1000 are below 2500) but not the last,
    // since 2000+1000 is not.
    for (qsizetype from = 0; from < records.size(); from += rowsPerPiece) {
        const Rows rows(records.constData() + from, std::min<qsizetype>(rowsPerPiece, records.size() - from));
        QByteArray piece = json ? jsonObjects(rows, now, thisMachine) : textLines(rows, now, thisMachine);
        if (json && from + rowsPerPiece < records.size())
            piece += ",\n";
        if (!take(piece))
            return false;
    }
    // An empty JSON list comes out as "[\n]\n". Text mode has nothing to close.
    return !json || take(records.isEmpty() ? "]\n" : "\n]\n");
}

QList<EventRecord> nextDue(const QList<EventRecord>& records, const LocalTime& now, bool engineDisabled,
                           const QString& thisMachine)
{
    QList<EventRecord> due;
    if (engineDisabled)
        return due;
    const Occurrence from = occurrenceOf(now);
    // The first occurrence of each active event after now: a recurring event still written in the past is next
    // due at its first occurrence to come, as the scheduler arms it.
    QList<std::pair<qsizetype, Occurrence>> upcoming;
    Occurrence earliest;
    // The first pass keeps each candidate's table index and its next occurrence, and tracks the
    // minimum. The size == 1 test seeds `earliest` from the first candidate, since its default
    // value means nothing.
    for (qsizetype i = 0; i < records.size(); ++i) {
        const EventRecord& r = records[i];
        if (r.number(EvField::EvType) == EvStartupMessage || r.flag(EvField::EvInactive) ||
            !EventOrigin::performsHere(r, thisMachine))
            continue;
        const QList<Occurrence> next = UpcomingOccurrences(r, from, 1);
        if (next.isEmpty())
            continue;
        upcoming.append({i, next.first()});
        if (upcoming.size() == 1 || next.first() < earliest)
            earliest = next.first();
    }
    // Everything written from the earliest moment to the moment the clock really reaches it (the end of a
    // skipped hour) is performed then.
    const Occurrence reading = LocalMoment::dueReading(earliest);
    // Indices were collected in ascending order, so the result keeps table order. Every kept copy
    // is stamped with the real performing moment, `reading`, not its own written time.
    for (const auto& [index, when] : std::as_const(upcoming)) {
        if (when < earliest || when > reading)
            continue;
        EventRecord r = records[index];
        r.setDay(EvField::EvDate, reading.day);
        r.setTime(EvField::EvTime, reading.msecs);
        due.append(r);
    }
    return due;
}

// Meant for nextDue's copies, so each line shows the moment the event is actually performed.
QString nextText(const QList<EventRecord>& due)
{
    QString out;
    for (const EventRecord& r : due)
        out += dueText(r) + u'\t' + r.text(EvField::EvName) + u'\n';
    return out;
}

} // namespace EventListing
