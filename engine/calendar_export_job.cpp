// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/calendar_export_job.h"

#include "engine/calendar_import.h"

#include <QThread>

#include <memory>
#include <utility>

CalendarExportJob::CalendarExportJob(QString path, QList<EventRecord> records, ICalendar::Context context,
                                     QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_records(std::move(records)), m_context(std::move(context))
{
}

CalendarExportJob::~CalendarExportJob()
{
    m_cancelled = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void CalendarExportJob::start()
{
    // The calendar plugin is loaded here, on the program's thread, before the thread uses it.
    ICalendar::load();
    auto failure = std::make_shared<QString>();
    m_thread = QThread::create([this, failure] {
        *failure = CalendarImport::exportFile(m_path, m_records, m_context, [this] { return m_cancelled.load(); });
    });
    connect(m_thread, &QThread::finished, this, [this, failure] {
        if (!m_cancelled)
            emit finished(*failure);
    });
    m_thread->start(QThread::LowPriority);
}
