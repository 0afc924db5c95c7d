#pragma once

#include "engine/ical_calendar.h"

#include <QObject>
#include <QString>

#include <atomic>

class QThread;

// Reads and parses a calendar file on a thread of its own, so a large file (or a pipe that is slow to give one)
// never holds up the program; the events are put into the table by whoever takes finished(). Ended early, the job
// cancels the reading and waits for its thread.
class CalendarImportJob : public QObject
{
    Q_OBJECT
public:
    CalendarImportJob(QString path, ICalendar::Context context, QObject* parent = nullptr);
    ~CalendarImportJob() override;

    void start();

signals:
    // `result.error` is set, naming the file, when nothing can be imported.
    void finished(const ICalendar::ImportResult& result);

private:
    QString m_path;
    ICalendar::Context m_context;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancelled{false};
};
