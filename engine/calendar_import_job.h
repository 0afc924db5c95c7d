// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/calendar_import.h"
#include "engine/ical_calendar.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class QThread;

// Reads and parses a calendar file on a thread of its own, so a large file (or a pipe that is slow to give one)
// never holds up the program; the events are put into the table by whoever takes finished(). Given the table, it
// also makes the merged table ready there (takePrepared()), so that a large import costs the program's thread only
// a swap. Ended early, the job cancels the reading and waits for its thread.
class CalendarImportJob : public QObject
{
    Q_OBJECT
public:
    CalendarImportJob(QString path, ICalendar::Context context, QObject* parent = nullptr);
    ~CalendarImportJob() override;

    // Starts the reading; with `table`, the merge into a snapshot of it is made ready too.
    void start(EvTable* table = nullptr);
    // After finished(): the merge made ready (for CalendarImport::merge), if one was asked for and the file read.
    std::optional<CalendarImport::PreparedMerge> takePrepared();

signals:
    // `result.error` is set, naming the file, when nothing can be imported.
    void finished(const ICalendar::ImportResult& result);

private:
    QString m_path;
    ICalendar::Context m_context;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancelled{false};
    std::shared_ptr<std::optional<CalendarImport::PreparedMerge>> m_prepared;
};
