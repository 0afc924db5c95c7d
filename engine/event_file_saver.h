#pragma once

#include "engine/event_record.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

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

    // Writes `records` to `path`: at once when `inBackground` is false and no write of that file runs, otherwise
    // on a thread. A background write's result arrives through written().
    void write(const QString& path, QList<EventRecord> records, bool inBackground);

    // Waits until every write of `path` (every file when empty) is done.
    void finish(const QString& path = QString());

    bool isBusy(const QString& path) const;

signals:
    void written(const QString& path, bool ok);

private:
    struct Slot
    {
        QThread* thread = nullptr;
        std::optional<QList<EventRecord>> waiting;
    };
    void start(const QString& path, QList<EventRecord> records);
    void threadDone(const QString& path, QThread* thread);

    QHash<QString, Slot> m_slots;
    bool m_destroying = false;
};
