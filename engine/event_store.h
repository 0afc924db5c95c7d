// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class EvTable;
class EventFileSaver;
class QTimer;

// The event file "nudgel.dat" and its backup "rb.dat" in the per-user data folder. Failures are silent: a missing or
// damaged file leaves the table as it is, a failed write leaves the table in memory and the old file as they were.
//
// A file another program holds locked (or that may not be read now) is not damaged: it is left alone, the load is
// tried again a little later and before every save, and nothing is written over it until it has been read; what
// was added to the table meanwhile is kept beside what the file holds. Something other than a regular file in its
// place is left alone the same way, tried again only before a save. A file with damaged pages gives every event
// that can still be read; they are written to a new file at once.
class EventStore : public QObject
{
    Q_OBJECT
public:
    explicit EventStore(EvTable& table, QString folder = defaultFolder(), QObject* parent = nullptr);
    // Every save asked for is on disk before the store goes.
    ~EventStore() override;

    // "nudgel" in the per-user data folder.
    static QString defaultFolder();

    QString eventFilePath() const;
    QString backupFilePath() const;

    // Also removes what an interrupted save left behind.
    void LoadEventFile();
    // A large table is written on a thread of its own; the program goes on meanwhile.
    void SaveEventFile();
    // The same, telling `done` whether the table as it is now reached the disk, and if not why: for a caller that
    // must answer for the save (an import).
    using SaveDone = std::function<void(bool ok, const QString& failure)>;
    void SaveEventFile(SaveDone done);
    // The backup is kept in memory too, so that Cancel restores the very records (with their identities) even when
    // "rb.dat" could not be written.
    void SaveEventBackup();
    void LoadEventBackup();
    // The dialog that took the backup is done with it.
    void releaseBackup();

    // What a firing did while a backup is held: the backup's records of those identities take the new date and time
    // of `advanced` and lose `removed`, so going back to the backup keeps the firing. Other fields stay as backed up.
    void followInBackup(const QList<EventRecord>& advanced, const QList<quint64>& removed);
    const std::optional<QList<EventRecord>>& backup() const { return m_backup; }

    // The event file could not be read yet (locked by another program); it is tried again.
    bool loadPending() const { return m_loadPending; }
    // Waits for every write still running.
    void finishSaves();

    // Tables of at least this many records are written in the background.
    void setBackgroundFrom(int records) { m_backgroundFrom = records; }
    static constexpr int kBackgroundFrom = 2000;
    // How long a read waits for another program's lock, and how soon a held file is tried again.
    void setBusyWait(int readWaitMs, int retryMs);

signals:
    // A write of the event file or the backup ended (`ok` false when it failed, `failure` saying why).
    void fileWritten(const QString& path, bool ok, const QString& failure);
    // The event file was damaged and what could be read of it was kept; `text` says how much, for the user.
    void eventFileSalvaged(const QString& text);
    // A deferred load of the event file has happened: the table now holds its events.
    void eventFileLoaded();

private:
    // Reads the event file when its load is still due; false while it cannot be read. `replace` puts its records
    // in place of the table's, otherwise they go before those added meanwhile.
    bool tryPendingLoad(bool replace);
    void save(const QString& path, SaveDone done = {});

    EvTable& m_table;
    QString m_folder;
    EventFileSaver* m_writer = nullptr;
    QTimer* m_retry = nullptr;
    std::optional<QList<EventRecord>> m_backup;
    bool m_loadPending = false;
    QString m_loadProblem; // why the pending load cannot happen yet
    int m_backgroundFrom = kBackgroundFrom;
    int m_busyWaitMs;
};
