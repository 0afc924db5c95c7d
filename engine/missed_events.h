// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/missed_event.h"

#include <QList>
#include <QObject>
#include <QString>

class EventEngine;
class EvTable;

// The list of missed events the user has not dealt with yet, kept in a small file beside the event file so it
// survives a restart, and a crash while it is shown. Every change is written at once (atomically).
//
// Running an entry performs its action as the firing would, without moving its event again; running or
// dismissing a one-off event with "Delete on completion" removes that event from the table. Shutdown entries
// are never part of "Run all". Entries of one event are merged (by its identity): missed occurrences count up,
// an interrupted performance stays an entry of its own.
class MissedEvents : public QObject
{
    Q_OBJECT
public:
    // Files larger than this are not ours: they are left unread.
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

    MissedEvents(EventEngine& engine, EvTable& table, QString path, QObject* parent = nullptr);

    const QList<MissedEvent>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // Reads the stored list (a missing or damaged file gives an empty one).
    void load();
    // Adds newly missed events; one already listed for the same event counts up and takes the later moment.
    void add(const QList<MissedEvent>& missed);

    void runNow(int row);
    void dismiss(int row);
    // Runs every entry but the shutdown ones, which stay listed.
    void runAll();
    void dismissAll();

    QString path() const { return m_path; }

signals:
    void changed();
    // The user dismissed entries (their events as they were due).
    void dismissed(const QList<EventRecord>& records);

private:
    // One-off events with "Delete on completion" among these go from the table.
    void finish(const QList<MissedEvent>& entries);
    void save();

    EventEngine& m_engine;
    EvTable& m_table;
    QString m_path;
    QList<MissedEvent> m_entries;
};
