// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QThread;

// Writes event files, a large table on a thread of its own so the program stays responsive (and ends promptly
// when asked) while it is written. One write per file runs at a time; a save asked for meanwhile waits, and of
// several waiting saves of one file only the newest is written, since each holds the whole table.
class EventFileSaver : public QObject
{
    Q_OBJECT
public:
    explicit EventFileSaver(QObject* parent = nullptr);
    // Finishes every write still running or waiting.
    ~EventFileSaver() override;

    // Told whether the write that carried a table succeeded, and if not why ("disk full").
    using Done = std::function<void(bool ok, const QString& failure)>;

    // Writes `records` to `path`: at once when `inBackground` is false and no write of that file runs, otherwise
    // on a thread. A background write's result arrives through written(). `done` is told the outcome of the write
    // that puts these records (or a newer table that replaced them while waiting) on disk.
    void write(const QString& path, QList<EventRecord> records, bool inBackground, Done done = {});

    // Waits until every write of `path` (every file when empty) is done.
    void finish(const QString& path = QString());

    bool isBusy(const QString& path) const;

signals:
    void written(const QString& path, bool ok, const QString& failure);

private:
    struct Outcome
    {
        bool ok = false;
        QString failure;
    };
    struct Slot
    {
        QThread* thread = nullptr;
        std::shared_ptr<Outcome> outcome; // of the running write, once it ended
        QList<Done> running;              // told when the running write ends
        std::optional<QList<EventRecord>> waiting;
        QList<Done> waitingDone;
    };
    void start(const QString& path, QList<EventRecord> records, QList<Done> done);
    void threadDone(const QString& path, QThread* thread);

    QHash<QString, Slot> m_slots;
    bool m_destroying = false;
};
