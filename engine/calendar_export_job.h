// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"
#include "engine/ical_calendar.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

class QThread;

// Writes events to a calendar file on a thread of its own, so that a large calendar, or a pipe whose reader is slow
// (it may take up to the stream time-out), never holds up the program. Ended early, the job stops waiting on the
// pipe and waits for its thread.
class CalendarExportJob : public QObject
{
    Q_OBJECT
public:
    CalendarExportJob(QString path, QList<EventRecord> records, ICalendar::Context context, QObject* parent = nullptr);
    ~CalendarExportJob() override;

    void start();

signals:
    // `failure` is empty when the calendar was written, otherwise why not.
    void finished(const QString& failure);

private:
    QString m_path;
    QList<EventRecord> m_records;
    ICalendar::Context m_context;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancelled{false};
};
