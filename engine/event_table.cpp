// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_table.h"

#include <QCollator>
#include <QSet>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// A sort key field and its direction. An order name maps to one of these.
struct OrderSpec
{
    EvField key;
    bool descending;
};

// Only these six names sort the table. Any other name, the empty one included, gives no spec, and
// the records are then shown in stored order.
std::optional<OrderSpec> orderSpec(const QString& name)
{
    if (name == u"ANameIndex")
        return OrderSpec{EvField::EvName, false};
    if (name == u"DNameIndex")
        return OrderSpec{EvField::EvName, true};
    if (name == u"ADateIndex")
        return OrderSpec{EvField::EvDate, false};
    if (name == u"DDateIndex")
        return OrderSpec{EvField::EvDate, true};
    if (name == u"ATimeIndex")
        return OrderSpec{EvField::EvTime, false};
    if (name == u"DTimeIndex")
        return OrderSpec{EvField::EvTime, true};
    return std::nullopt;
}

// This is a shared record with every field empty. current() returns it for an empty table so that
// callers always get a reference.
const EventRecord& emptyRecord()
{
    static const EventRecord record;
    return record;
}
} // namespace

EvTable::EvTable(QObject* parent) : QObject(parent)
{
}

const QStringList& EvTable::orderNames()
{
    static const QStringList names = {u"ANameIndex"_s, u"DNameIndex"_s, u"ADateIndex"_s,
                                      u"DDateIndex"_s, u"ATimeIndex"_s, u"DTimeIndex"_s};
    return names;
}

void EvTable::openEmpty()
{
    replaceAll({});
}

// A pending edit or insert is dropped, not posted. Every record gets a new identity from m_nextId,
// so identities are never reused. The cursor moves to the first record, and eof is set when the
// list is empty.
void EvTable::replaceAll(QList<EventRecord> records)
{
    m_state = State::Browse;
    m_buffer = EventRecord();
    m_records = std::move(records);
    for (EventRecord& record : m_records)
        record.setId(m_nextId++);
    m_cursor = 0;
    m_eof = m_records.isEmpty();
    resort();
    emit contentsChanged();
    emit afterScroll();
}

// Unlike replaceAll, this keeps the records' own identities, as backed-up records need. m_nextId
// moves past the largest identity so that later records cannot take one of them.
void EvTable::restoreAll(QList<EventRecord> records)
{
    m_state = State::Browse;
    m_buffer = EventRecord();
    m_records = std::move(records);
    for (const EventRecord& record : std::as_const(m_records))
        m_nextId = std::max(m_nextId, record.id() + 1);
    m_cursor = 0;
    m_eof = m_records.isEmpty();
    resort();
    emit contentsChanged();
    emit afterScroll();
}

void EvTable::insertFront(QList<EventRecord> records)
{
    postPending();
    // The identity of the current record is kept so that the cursor can follow that record once
    // the new ones are inserted.
    const quint64 id = m_records.isEmpty() ? 0 : at(m_cursor).id();
    for (EventRecord& record : records)
        record.setId(m_nextId++);
    // The new records go before the existing ones in stored order. Because sorting is stable, they
    // also come first among records with equal keys.
    records.append(std::move(m_records));
    m_records = std::move(records);
    resort();
    const int pos = positionOf(id);
    m_cursor = pos < 0 ? 0 : pos;
    m_eof = m_records.isEmpty();
    emit contentsChanged();
    emit afterScroll();
}

void EvTable::applyChanges(const QList<EventRecord>& changed, const QList<quint64>& removed, quint64 cursorTo,
                           QList<EventRecord> added)
{
    postPending();
    // Changes are applied before removals because m_indexOf holds stored indices from before any
    // removal. A changed record whose identity is unknown is skipped.
    for (const EventRecord& record : changed) {
        if (const auto it = m_indexOf.constFind(record.id()); it != m_indexOf.cend())
            m_records[*it] = record;
    }
    if (!removed.isEmpty()) {
        const QSet<quint64> gone(removed.cbegin(), removed.cend());
        m_records.removeIf([&gone](const EventRecord& r) { return gone.contains(r.id()); });
    }
    for (EventRecord& record : added) {
        record.setId(m_nextId++);
        m_records.append(std::move(record));
    }
    resort();
    const int count = recordCount();
    const int pos = positionOf(cursorTo);
    // The cursor goes to cursorTo when that record exists. Otherwise it keeps its position,
    // limited to the last row: with 5 records, cursor 4 and 2 removed, it lands on 2.
    m_cursor = pos >= 0 ? pos : (count == 0 ? 0 : std::min(m_cursor, count - 1));
    m_eof = count == 0;
    emit contentsChanged();
    emit afterScroll();
}

bool EvTable::giveLastingIdentity(EventRecord& record)
{
    // Only a record with no UID gets one; an existing UID is never replaced. The result tells
    // whether a UID was given.
    if (!record.isNull(EvField::EvUID))
        return false;
    record.setText(EvField::EvUID, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return true;
}

int EvTable::ensureLastingIdentities()
{
    // The order does not depend on the identity, so no resorting is needed.
    int given = 0;
    for (EventRecord& record : m_records)
        given += giveLastingIdentity(record) ? 1 : 0;
    // The buffer of an edit or insert also gets a UID, so posting it later cannot bring in a
    // record without one.
    if (m_state != State::Browse)
        given += giveLastingIdentity(m_buffer) ? 1 : 0;
    return given;
}

void EvTable::resort()
{
    m_order = sortedOrder(m_records, m_orderName);
    reindex();
}

std::vector<int> EvTable::sortedOrder(const QList<EventRecord>& records, const QString& orderName)
{
    // The result maps each displayed position to a stored index. With no known order name it is 0,
    // 1, 2 and so on, which is stored order.
    const auto n = static_cast<std::size_t>(records.size());
    std::vector<int> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<int>(i);
    if (const auto order = orderSpec(orderName)) {
        if (order->key == EvField::EvName) {
            // Names compare by the user's language and still tell upper from lower case.
            QCollator collator;
            // Each sort key is computed once per record, so comparisons do not collate the names
            // again. std::stable_sort keeps equal names in stored order.
            collator.setCaseSensitivity(Qt::CaseSensitive);
            std::vector<QCollatorSortKey> keys;
            keys.reserve(n);
            for (const EventRecord& record : records)
                keys.push_back(collator.sortKey(record.text(EvField::EvName)));
            std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
                const int c = keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
                return order->descending ? c > 0 : c < 0;
            });
        } else {
            // Dates and times compare by their stored integers. Empty fields are 0, so they come
            // first when ascending.
            std::vector<qint32> keys;
            keys.reserve(n);
            for (const EventRecord& record : records)
                keys.push_back(record.number(order->key));
            std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
                const qint32 ka = keys[static_cast<std::size_t>(a)];
                const qint32 kb = keys[static_cast<std::size_t>(b)];
                return order->descending ? ka > kb : ka < kb;
            });
        }
    }
    return out;
}

void EvTable::reindex()
{
    index(m_records, m_order, m_positionOf, m_indexOf);
}

void EvTable::index(const QList<EventRecord>& records, const std::vector<int>& order, std::vector<int>& positionOf,
                    QHash<quint64, int>& indexOf)
{
    // positionOf is the inverse of order, mapping a stored index to a displayed position: order
    // [2, 0, 1] gives positionOf [1, 2, 0]. indexOf maps an identity to its stored index.
    const std::size_t n = order.size();
    positionOf.resize(n);
    for (std::size_t pos = 0; pos < n; ++pos)
        positionOf[static_cast<std::size_t>(order[pos])] = static_cast<int>(pos);
    indexOf.clear();
    indexOf.reserve(static_cast<qsizetype>(n));
    for (qsizetype i = 0; i < records.size(); ++i)
        indexOf.insert(records[i].id(), static_cast<int>(i));
}

EvTable::Snapshot EvTable::snapshot()
{
    // Pending edits are posted first, so the snapshot holds them. The copied list shares its data
    // with the table's list until either side is changed, which is what adopt checks.
    post();
    return {m_records, m_orderName, m_nextId};
}

EvTable::Prepared EvTable::prepare(Snapshot from, QList<EventRecord> records)
{
    Prepared out;
    out.nextId = from.nextId;
    // The prepared records continue the identities from the snapshot's m_nextId, get their UIDs,
    // and are sorted by the snapshot's order. None of this touches the table.
    for (EventRecord& record : records) {
        record.setId(out.nextId++);
        giveLastingIdentity(record);
    }
    out.order = sortedOrder(records, from.orderName);
    index(records, out.order, out.positionOf, out.indexOf);
    out.records = std::move(records);
    out.from = std::move(from);
    return out;
}

bool EvTable::adopt(Prepared prepared)
{
    post();
    // Any change since the snapshot (an edit, an event moved on, another order) made the table's list its own.
    if (!m_records.isSharedWith(prepared.from.records) || m_orderName != prepared.from.orderName ||
        m_nextId != prepared.from.nextId)
        return false;
    m_buffer = EventRecord();
    m_records = std::move(prepared.records);
    m_order = std::move(prepared.order);
    m_positionOf = std::move(prepared.positionOf);
    m_indexOf = std::move(prepared.indexOf);
    m_nextId = prepared.nextId;
    m_cursor = 0;
    m_eof = m_records.isEmpty();
    emit contentsChanged();
    emit afterScroll();
    return true;
}

int EvTable::position() const
{
    // During an insert the new record counts as standing after the last row. An empty table that
    // is browsing gives -1.
    if (m_state == State::Insert)
        return recordCount();
    return m_records.isEmpty() ? -1 : m_cursor;
}

void EvTable::moveCursorTo(int position)
{
    postPending();
    const int count = recordCount();
    // Asking for a position past the end sets eof and clamps the cursor. With 3 records, moving to
    // 5 sets eof and puts the cursor at 2. A negative position gives 0 and clears eof.
    m_eof = position >= count;
    m_cursor = count == 0 ? 0 : std::clamp(position, 0, count - 1);
    emit afterScroll();
}

void EvTable::first()
{
    moveCursorTo(0);
}

void EvTable::next()
{
    moveBy(1);
}

void EvTable::moveBy(int count)
{
    // Posting first may move the current record; the step counts from where it then stands.
    postPending();
    moveCursorTo(m_cursor + count);
}

void EvTable::moveTo(int position)
{
    moveCursorTo(position);
}

int EvTable::positionOf(quint64 id) const
{
    const auto it = m_indexOf.constFind(id);
    // An unknown identity gives -1.
    return it == m_indexOf.cend() ? -1 : m_positionOf[static_cast<std::size_t>(*it)];
}

bool EvTable::locate(quint64 id)
{
    // Posting can re-sort the table, so the position is looked up afterwards.
    postPending();
    const int pos = positionOf(id);
    if (pos < 0)
        return false;
    moveCursorTo(pos);
    return true;
}

const EventRecord& EvTable::current() const
{
    // During an edit or insert the buffer is current, unposted changes included.
    if (m_state != State::Browse)
        return m_buffer;
    return m_records.isEmpty() ? emptyRecord() : at(m_cursor);
}

const EventRecord& EvTable::at(int position) const
{
    // position is a displayed position, not a stored index. It is not checked, so it must lie
    // within 0 to count-1.
    return m_records[m_order[static_cast<std::size_t>(position)]];
}

void EvTable::edit()
{
    // Calling edit while already editing, inserting, or on an empty table does nothing.
    if (m_state != State::Browse || m_records.isEmpty())
        return;
    m_buffer = at(m_cursor);
    m_state = State::Edit;
}

void EvTable::append()
{
    postPending();
    m_buffer = EventRecord();
    // The new record's identity is taken from m_nextId at once. Its UID is given only when it is
    // posted.
    m_buffer.setId(m_nextId++);
    m_state = State::Insert;
    m_eof = true;
    emit afterScroll();
}

EventRecord& EvTable::buffer()
{
    if (m_state == State::Browse)
        edit();
    // In an empty table there is nothing to edit; writes then land in a scratch record that is never posted.
    return m_buffer;
}

void EvTable::postPending()
{
    // An edit is written back to the stored index under the cursor. This holds only because every
    // cursor move posts first, so the cursor cannot leave the record being edited.
    if (m_state == State::Browse)
        return;
    const quint64 id = m_buffer.id();
    if (m_state == State::Insert) {
        giveLastingIdentity(m_buffer);
        m_records.append(m_buffer);
    } else {
        m_records[m_order[static_cast<std::size_t>(m_cursor)]] = m_buffer;
    }
    m_state = State::Browse;
    m_buffer = EventRecord();
    resort();
    // The cursor follows the posted record to its place in the order.
    m_cursor = positionOf(id);
    // The posted record is always in the list now, so eof is cleared.
    m_eof = false;
    emit contentsChanged();
}

void EvTable::post()
{
    // Unlike postPending, post also emits afterScroll. The methods here call postPending and emit
    // their own signals.
    if (m_state == State::Browse)
        return;
    postPending();
    emit afterScroll();
}

void EvTable::cancel()
{
    if (m_state == State::Browse)
        return;
    const bool wasInsert = m_state == State::Insert;
    m_state = State::Browse;
    m_buffer = EventRecord();
    // A cancelled insert leaves eof set only when the table is empty. The identity taken by append
    // is not given back.
    if (wasInsert)
        m_eof = m_records.isEmpty();
    emit afterScroll();
}

void EvTable::setDueMoments(const QList<DueChange>& changes)
{
    if (changes.isEmpty())
        return;
    postPending();
    const quint64 current = m_records.isEmpty() ? 0 : at(m_cursor).id();
    for (const DueChange& change : changes) {
        // A change for an unknown identity is skipped.
        const int index = m_indexOf.value(change.id, -1);
        if (index < 0)
            continue;
        m_records[index].setDay(EvField::EvDate, change.day);
        m_records[index].setTime(EvField::EvTime, change.msecs);
    }
    resort();
    // The cursor follows the record that was current, by identity, to its new place after
    // re-sorting. An empty table leaves the cursor alone.
    if (current != 0)
        m_cursor = positionOf(current);
    emit contentsChanged();
    emit afterScroll();
}

void EvTable::deleteRecord()
{
    // During an insert, deleting just drops the new record. During an edit, the buffer is dropped
    // and the record under the cursor is deleted.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    m_state = State::Browse;
    m_buffer = EventRecord();
    if (m_records.isEmpty())
        return;
    const int index = m_order[static_cast<std::size_t>(m_cursor)];
    m_records.removeAt(index);
    // Drop the record from the order without sorting again; indices above it shift down by one.
    m_order.erase(m_order.begin() + m_cursor);
    for (int& i : m_order) {
        if (i > index)
            --i;
    }
    reindex();
    const int count = recordCount();
    // The cursor stays at the same position, which now shows the next record. When the last row
    // was deleted, the cursor moves to the new last row.
    m_cursor = count == 0 ? 0 : std::min(m_cursor, count - 1);
    m_eof = count == 0;
    emit contentsChanged();
    emit afterScroll();
}

void EvTable::setOrder(const QString& name)
{
    postPending();
    const quint64 id = m_records.isEmpty() ? 0 : at(m_cursor).id();
    // Any name is accepted. One that orderSpec does not know shows stored order, and the cursor
    // stays on the same record.
    m_orderName = name;
    resort();
    if (!m_records.isEmpty())
        m_cursor = positionOf(id);
    emit contentsChanged();
    emit afterScroll();
}
