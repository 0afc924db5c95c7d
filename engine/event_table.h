// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <vector>

// The table of all events, held in memory for the whole run. It has a cursor on one current record, an end
// flag, and three states: browsing, editing the current record, or inserting a new one. Positions count from
// 0 in the current sort order, which is chosen by name ("ANameIndex", "DDateIndex", ...).
class EvTable : public QObject
{
    Q_OBJECT
public:
    enum class State
    {
        Browse,
        Edit,
        Insert
    };

    explicit EvTable(QObject* parent = nullptr);

    // Empties the table: no records, browsing, storage order kept.
    void openEmpty();
    // Replaces every record (in stored order), e.g. after reading a file. Records get new identities.
    void replaceAll(QList<EventRecord> records);

    // A whole new content made ready on any thread, so that a large one costs the table's thread only a swap: the
    // records (new identities, every one with a lasting identity), their order and index. prepare() makes it from
    // a snapshot() of the table; adopt() takes it in, in place of replaceAll(), when the table has not changed
    // since the snapshot (false, nothing done, otherwise).
    struct Snapshot
    {
        QList<EventRecord> records; // shares the table's, which tells whether the table changed since
        QString orderName;
        quint64 nextId = 1;
    };
    struct Prepared
    {
        Snapshot from;
        QList<EventRecord> records;
        std::vector<int> order;
        std::vector<int> positionOf;
        QHash<quint64, int> indexOf;
        quint64 nextId = 1;
    };
    // Posts a pending edit or insert first.
    Snapshot snapshot();
    static Prepared prepare(Snapshot from, QList<EventRecord> records);
    bool adopt(Prepared prepared);

    // Puts back records taken from storedRecords() earlier, identities included (a backup).
    void restoreAll(QList<EventRecord> records);
    // Adds records before all others in stored order; they get new identities, the others keep theirs.
    void insertFront(QList<EventRecord> records);
    // Changes many records in one step, sorting once: each of `changed` replaces the record of its identity, the
    // records of `removed` go. The cursor then stands on the record `cursorTo` when it is still there, otherwise
    // where it stood, within the table. `added` come after all others, with new identities.
    void applyChanges(const QList<EventRecord>& changed, const QList<quint64>& removed, quint64 cursorTo,
                      QList<EventRecord> added = {});

    int recordCount() const { return static_cast<int>(m_records.size()); }
    bool isEmpty() const { return m_records.isEmpty(); }
    State state() const { return m_state; }
    bool eof() const { return m_eof; }
    // The cursor's position in the current order; -1 in an empty table, recordCount() while inserting.
    int position() const;

    // Cursor moves. Each first posts a pending edit or insert. Moving past the last record leaves the cursor on
    // it and sets the end flag.
    void first();
    void next();
    void moveBy(int count);
    void moveTo(int position);
    // Puts the cursor on the record with this identity; false (cursor unchanged) when there is none.
    bool locate(quint64 id);
    // The position of the record with this identity in the current order, or -1.
    int positionOf(quint64 id) const;

    // The current record as the program sees it: the pending one while editing or inserting.
    // An empty table gives an empty record.
    const EventRecord& current() const;
    // The record at a position of the current order.
    const EventRecord& at(int position) const;
    // All records in stored order (the order they are saved in).
    const QList<EventRecord>& storedRecords() const { return m_records; }

    // Starts editing the current record (nothing happens in an empty table).
    void edit();
    // Starts a new record after the last one.
    void append();
    // The record being edited or inserted; starts an edit when browsing.
    EventRecord& buffer();
    // Makes a pending edit or insert part of the table; it takes its place in the current order at once. A new
    // record without a lasting identity (EvUID) gets one.
    void post();
    // Drops a pending edit or insert.
    void cancel();
    // Removes the current record; the cursor moves to the record that followed it, or the new last one.
    void deleteRecord();

    // Moves many records to a new date and time at once (found by identity; the others are left alone) and sorts
    // once: for catching up with many events, where posting each would sort the table each time. A pending edit
    // or insert is posted first; the cursor stays on its record.
    struct DueChange
    {
        quint64 id = 0;
        qint64 day = 0;
        int msecs = 0;
    };
    void setDueMoments(const QList<DueChange>& changes);

    // Switches the sort order by name. An empty or unknown name keeps the records in stored order.
    void setOrder(const QString& name);
    QString orderName() const { return m_orderName; }
    static const QStringList& orderNames();

    // Gives the record a new UUID in EvUID when it has none; true when it did.
    static bool giveLastingIdentity(EventRecord& record);
    // Gives every record (and a pending one) without a lasting identity a new one, and says how many got one. The
    // event store calls it on every read (and saves at once when any was given), and a new record gets one when it
    // is posted, so every saved event has one for good.
    int ensureLastingIdentities();

signals:
    // The cursor moved, or the record under it was replaced, posted or removed.
    void afterScroll();
    // Records were added, removed, changed or reordered.
    void contentsChanged();

private:
    void resort();
    void reindex();
    static std::vector<int> sortedOrder(const QList<EventRecord>& records, const QString& orderName);
    static void index(const QList<EventRecord>& records, const std::vector<int>& order, std::vector<int>& positionOf,
                      QHash<quint64, int>& indexOf);
    void postPending();
    void moveCursorTo(int position);

    QList<EventRecord> m_records;  // stored order
    std::vector<int> m_order;      // position -> index into m_records
    std::vector<int> m_positionOf; // index into m_records -> position
    QHash<quint64, int> m_indexOf; // identity -> index into m_records
    QString m_orderName;
    int m_cursor = 0; // position in the current order
    bool m_eof = false;
    State m_state = State::Browse;
    EventRecord m_buffer;
    quint64 m_nextId = 1;
};
