#include "engine/missed_events.h"

#include "engine/event_engine.h"
#include "engine/event_table.h"
#include "platform/own_file.h"

#include <QFile>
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

// The record in the table that is this entry's one-off event, unchanged since it was missed.
bool sameEvent(const EventRecord& a, const EventRecord& b)
{
    return a == b;
}

// Recurring entries of one event are merged: all fields alike but the date and time, which move on.
bool sameRecurringEvent(const EventRecord& a, const EventRecord& b)
{
    if (!a.flag(EvField::EvRec) || !b.flag(EvField::EvRec))
        return false;
    EventRecord x = a;
    x.setValue(EvField::EvDate, b.value(EvField::EvDate));
    x.setValue(EvField::EvTime, b.value(EvField::EvTime));
    return x == b;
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
        qWarning("nudgel: the missed list %s", qUtf8Printable(file.problem));
    if (file.status == OwnFile::ReadResult::Status::Read) {
        const QJsonArray list = QJsonDocument::fromJson(file.bytes).object().value(u"missed").toArray();
        for (const QJsonValue& item : list) {
            const QJsonObject entry = item.toObject();
            const QJsonObject fields = entry.value(u"event").toObject();
            if (fields.isEmpty())
                continue;
            m_entries.append({recordFromJson(fields), std::max<qint64>(1, entry.value(u"count").toInteger(1))});
        }
    }
    emit changed();
}

void MissedEvents::save()
{
    QJsonArray list;
    for (const MissedEvent& m : std::as_const(m_entries))
        list.append(QJsonObject{{u"count"_s, m.count}, {u"event"_s, recordToJson(m.record)}});
    QSaveFile file(m_path);
    // Nothing but our own regular file is removed or replaced.
    if (const QString refused = OwnFile::replaceRefusal(m_path); !refused.isEmpty()) {
        qWarning("nudgel: the missed list cannot be saved: %s", qUtf8Printable(refused));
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
    for (const MissedEvent& m : missed) {
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [&](const MissedEvent& e) { return sameRecurringEvent(e.record, m.record); });
        if (it == m_entries.end()) {
            m_entries.append(m);
        } else {
            it->count += m.count;
            it->record = m.record;
        }
    }
    save();
}

void MissedEvents::finish(const MissedEvent& entry)
{
    // A one-off event deleted on completion goes now; every other event stays as it is.
    const EventRecord& r = entry.record;
    if (r.flag(EvField::EvRec) || !r.flag(EvField::EvDelete))
        return;
    for (int pos = 0; pos < m_table.recordCount(); ++pos) {
        if (sameEvent(m_table.at(pos), r)) {
            m_table.moveTo(pos);
            m_engine.DeleteCurrentEvent();
            return;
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
    finish(entry);
}

void MissedEvents::dismiss(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    const MissedEvent entry = m_entries.takeAt(row);
    save();
    finish(entry);
}

void MissedEvents::runAll()
{
    QList<MissedEvent> run;
    QList<MissedEvent> kept;
    for (const MissedEvent& m : std::as_const(m_entries))
        (m.isShutdown() ? kept : run).append(m);
    m_entries = kept;
    save();
    for (const MissedEvent& m : std::as_const(run)) {
        m_engine.RunNow(m.record);
        finish(m);
    }
}

void MissedEvents::dismissAll()
{
    const QList<MissedEvent> all = m_entries;
    m_entries.clear();
    save();
    for (const MissedEvent& m : all)
        finish(m);
}
