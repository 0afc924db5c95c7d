// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/missed_events.h"
#include "platform/log.h"

#include "engine/event_engine.h"
#include "engine/event_table.h"
#include "platform/own_file.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {
QJsonObject recordToJson(const EventRecord& record)
{
    QJsonObject fields;
    for (int i = 0; i < kEvFieldCount; ++i) {
        const auto field = static_cast<EvField>(i);
        if (record.isNull(field))
            continue;
        const QVariant v = record.value(field);
        const QString name = EventFields::info(field).name.toString();
        if (EventFields::info(field).kind == FieldKind::Date)
            fields.insert(name, v.toDate().toString(Qt::ISODate));
        else
            fields.insert(name, QJsonValue::fromVariant(v));
    }
    return fields;
}

EventRecord recordFromJson(const QJsonObject& fields)
{
    EventRecord record;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::optional<EvField> field = EventFields::byName(it.key());
        if (!field)
            continue;
        const FieldKind kind = EventFields::info(*field).kind;
        const QJsonValue v = it.value();
        if (kind == FieldKind::Date)
            record.setDate(*field, QDate::fromString(v.toString(), Qt::ISODate));
        else if (kind == FieldKind::Text || kind == FieldKind::Memo)
            record.setText(*field, v.toString());
        else if (kind == FieldKind::Boolean)
            record.setFlag(*field, v.toBool());
        else if (v.isDouble())
            record.setNumber(*field, static_cast<qint64>(v.toDouble()));
    }
    return record;
}

// Entries of one event merge: the same identity and the same kind of entry. Events from before identities
// existed merge when every field but the date and time, which move on, is alike.
QString mergeKey(const MissedEvent& m)
{
    const EventRecord& r = m.record;
    const QString kind = m.interrupted ? u"interrupted:"_s : u"missed:"_s;
    if (!r.text(EvField::EvUID).isEmpty())
        return kind + r.text(EvField::EvUID);
    if (!r.flag(EvField::EvRec))
        return QString(); // an old one-off: never merged
    EventRecord x = r;
    x.setNull(EvField::EvDate);
    x.setNull(EvField::EvTime);
    return kind + QString::fromUtf8(QJsonDocument(recordToJson(x)).toJson(QJsonDocument::Compact));
}
} // namespace

MissedEvents::MissedEvents(EventEngine& engine, EvTable& table, QString path, QObject* parent)
    : QObject(parent), m_engine(engine), m_table(table), m_path(std::move(path))
{
}

void MissedEvents::load()
{
    m_entries.clear();
    // Only a regular file is read (a pipe in its place would hang the start), and no more than the bound.
    const OwnFile::ReadResult file = OwnFile::read(m_path, kMaxFileBytes);
    if (file.status == OwnFile::ReadResult::Status::Refused)
        qCWarning(lcEngine, "the missed list %s", qUtf8Printable(file.problem));
    if (file.status == OwnFile::ReadResult::Status::Read) {
        const QJsonArray list = QJsonDocument::fromJson(file.bytes).object().value(u"missed").toArray();
        for (const QJsonValue& item : list) {
            const QJsonObject entry = item.toObject();
            const QJsonObject fields = entry.value(u"event").toObject();
            if (fields.isEmpty())
                continue;
            m_entries.append({recordFromJson(fields), std::max<qint64>(1, entry.value(u"count").toInteger(1)),
                              entry.value(u"interrupted").toBool()});
        }
    }
    emit changed();
}

void MissedEvents::save()
{
    QJsonArray list;
    for (const MissedEvent& m : std::as_const(m_entries)) {
        QJsonObject entry{{u"count"_s, m.count}, {u"event"_s, recordToJson(m.record)}};
        if (m.interrupted)
            entry.insert(u"interrupted"_s, true);
        list.append(entry);
    }
    QSaveFile file(m_path);
    // Nothing but our own regular file is removed or replaced.
    if (const QString refused = OwnFile::replaceRefusal(m_path); !refused.isEmpty()) {
        qCWarning(lcEngine, "the missed list cannot be saved: %s", qUtf8Printable(refused));
    } else if (m_entries.isEmpty()) {
        QFile::remove(m_path);
    } else if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(QJsonObject{{u"missed"_s, list}}).toJson(QJsonDocument::Compact));
        file.commit();
    }
    emit changed();
}

void MissedEvents::add(const QList<MissedEvent>& missed)
{
    if (missed.isEmpty())
        return;
    // One look-up per entry, not a walk over the list: a long list takes new entries as fast as a short one.
    QHash<QString, qsizetype> rows;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (const QString key = mergeKey(m_entries[i]); !key.isEmpty())
            rows.insert(key, i);
    }
    for (const MissedEvent& m : missed) {
        const QString key = mergeKey(m);
        const auto it = key.isEmpty() ? rows.cend() : rows.constFind(key);
        if (it == rows.cend()) {
            if (!key.isEmpty())
                rows.insert(key, m_entries.size());
            m_entries.append(m);
        } else {
            MissedEvent& e = m_entries[*it];
            e.count += m.count;
            e.record = m.record;
        }
    }
    save();
}

void MissedEvents::finish(const QList<MissedEvent>& entries)
{
    // A one-off event deleted on completion goes now; every other event stays as it is. The table's records are
    // looked up by their identity once, however many entries there are.
    QHash<QString, quint64> byUid;
    const QList<EventRecord>& records = m_table.storedRecords();
    for (const EventRecord& r : records)
        byUid.insert(r.text(EvField::EvUID), r.id());
    for (const MissedEvent& entry : entries) {
        const EventRecord& r = entry.record;
        if (r.flag(EvField::EvRec) || !r.flag(EvField::EvDelete))
            continue;
        // The very event as it was missed: not one edited since.
        int pos = m_table.positionOf(byUid.value(r.text(EvField::EvUID)));
        if (r.text(EvField::EvUID).isEmpty()) { // listed before events had identities
            const auto it = std::find(records.cbegin(), records.cend(), r);
            pos = it == records.cend() ? -1 : m_table.positionOf(it->id());
        }
        if (pos >= 0 && m_table.at(pos) == r) {
            m_table.moveTo(pos);
            m_engine.DeleteCurrentEvent();
        }
    }
}

void MissedEvents::runNow(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    const MissedEvent entry = m_entries.takeAt(row);
    save(); // off the list before its action runs: a shutdown may end the program
    m_engine.RunNow(entry.record);
    finish({entry});
}

void MissedEvents::dismiss(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    const MissedEvent entry = m_entries.takeAt(row);
    save();
    emit dismissed({entry.record});
    finish({entry});
}

void MissedEvents::runAll()
{
    QList<MissedEvent> run;
    QList<MissedEvent> kept;
    for (const MissedEvent& m : std::as_const(m_entries))
        (m.isShutdown() ? kept : run).append(m);
    m_entries = kept;
    save();
    for (const MissedEvent& m : std::as_const(run))
        m_engine.RunNow(m.record);
    finish(run);
}

void MissedEvents::dismissAll()
{
    const QList<MissedEvent> all = std::exchange(m_entries, {});
    save();
    QList<EventRecord> records;
    records.reserve(all.size());
    for (const MissedEvent& m : all)
        records.append(m.record);
    emit dismissed(records);
    finish(all);
}
