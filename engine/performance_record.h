// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/recurrence.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

struct sqlite3;

// What became of one occurrence of an event.
enum class PerformanceKind
{
    Started,       // its action began and has not ended (yet: after a crash, it never will)
    Performed,     // performed at its moment
    PerformedLate, // performed, but well after its moment (the program was busy)
    RunNow,        // performed later by the user's choice ("Run now")
    Failed,        // its action failed; the text says why
    Missed,        // it passed while the program was not watching; listed, not performed
    Interrupted,   // the program ended while its action ran; listed, not performed again by itself
    Dismissed,     // a missed or interrupted occurrence the user dismissed
    Snoozed,       // a notification the user snoozed; the text says until when
};

// One entry of the performance record.
struct Performance
{
    qint64 id = 0;
    QString uid;           // the event's lasting identity (EvUID)
    QString name;          // the event's name then
    int type = 0;          // the event's type (EvType)
    QString action;        // what it does, in words, as it did then
    Occurrence due;        // the occurrence as written (local date and time)
    qint64 dueUtc = 0;     // the real moment it fell due (ms since 1970 UTC)
    qint64 startedUtc = 0; // when its action began, or when the entry was made
    qint64 endedUtc = 0;   // when its outcome came; 0 while it runs
    PerformanceKind kind = PerformanceKind::Started;
    qint64 count = 1; // how many occurrences the entry stands for (a missed recurring event: several)
    QString text;     // what happened, in words, where there is more to say than the kind

    bool hasOutcome() const { return kind != PerformanceKind::Started; }
};

// Which entries a listing shows.
struct PerformanceFilter
{
    QString uid;               // one event's entries only; empty for every event's
    bool failuresOnly = false; // only what failed or was interrupted

    // Whether an entry of `kind` counts as a failure.
    static bool isFailure(PerformanceKind kind)
    {
        return kind == PerformanceKind::Failed || kind == PerformanceKind::Interrupted;
    }
};

// The lasting record of what was performed, missed or dealt with, one entry per occurrence (or per missed
// series), kept in an SQLite database beside the event file. An action's entry is written before the action
// starts and gets its outcome when it ends, so after a crash the program knows what it
// did: an occurrence with an entry is never performed again by itself, and one begun without an outcome was
// interrupted.
//
// Every write is its own transaction, in the file when it returns (a write-ahead log), so a killed program loses
// nothing. The record keeps the newest kMaxEntries entries; older ones go as new ones come. A file that is not a
// database of ours is set aside
// (".damaged") and a new one begun; where none can be written, the record lives in memory for the run.
class PerformanceRecord : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 10'000;

    // Keeps at most `maxEntries` entries.
    explicit PerformanceRecord(QString path, int maxEntries = kMaxEntries, QObject* parent = nullptr);
    ~PerformanceRecord() override;
    // The record at `path` opened for reading only, as a second program reads it while the running copy writes:
    // nothing is made, trimmed or set aside. A record that does not exist yet reads as empty; one that cannot be
    // read gives nothing, and `problem` says why.
    static std::unique_ptr<PerformanceRecord> openReadOnly(const QString& path, QString* problem = nullptr);

    QString path() const { return m_path; }
    // False when the file could not be opened or made: the record then lasts only as long as the program runs.
    bool isDurable() const { return m_durable; }

    // Notes that an occurrence's action starts now (`entry.kind` is how: Performed, PerformedLate or RunNow; the
    // entry is stored as Started until it ends). Returns the entry's id.
    qint64 begin(Performance entry);
    // The outcome of a begun entry (Performed, PerformedLate, RunNow, Failed or Interrupted).
    void finish(qint64 id, PerformanceKind kind, const QString& text, qint64 endedUtc);
    // Several begun in one step; their ids in the same order.
    QList<qint64> beginAll(const QList<Performance>& entries);
    // An entry whose outcome is known at once (Missed, Interrupted, Dismissed, Snoozed). Returns its id.
    qint64 add(Performance entry);
    // Several in one step.
    void addAll(const QList<Performance>& entries);

    // The entries begun and never given an outcome: the program ended while their actions ran.
    QList<Performance> unfinished() const;
    // Whether this occurrence of the event has an entry already (performed, begun, missed or dealt with; a
    // snooze's entry names the occurrence still to come and does not count).
    bool has(const QString& uid, Occurrence due) const;
    // The kind of the newest entry of this occurrence, if it has one.
    std::optional<PerformanceKind> kindOf(const QString& uid, Occurrence due) const;
    // The entries of occurrences that fell due after `utcMs`, oldest first.
    QList<Performance> dueAfter(qint64 utcMs) const;
    // The newest entries first: at most `limit` of those older than the entry `beforeId` (0: from the newest).
    QList<Performance> latest(int limit, qint64 beforeId = 0, const PerformanceFilter& filter = {}) const;
    // The events the record has entries of: their UIDs and their newest names, by name.
    QList<std::pair<QString, QString>> events() const;
    // One entry by its id.
    std::optional<Performance> entry(qint64 id) const;
    int count() const;

    // The real moment up to which the program watched: everything due until then was performed or listed.
    std::optional<qint64> watchedUntil() const;
    void setWatchedUntil(qint64 utcMs);

    // The stored words of each kind ("performed", "performed late", "run now", ...), and back.
    static QString kindName(PerformanceKind kind);
    static std::optional<PerformanceKind> kindOf(const QString& name);

signals:
    // An entry was added or got its outcome.
    void changed(qint64 id);

private:
    struct ReadOnly
    {
    };
    PerformanceRecord(QString path, ReadOnly);
    bool openFile();
    bool prepareSchema();
    qint64 insert(const Performance& entry);
    // Runs `writes` as one transaction.
    template <typename F> void inOneStep(F writes);
    void trim();

    QString m_path;
    sqlite3* m_db = nullptr;
    bool m_durable = false;
    int m_maxEntries;
    int m_sinceTrim = 0;
};
