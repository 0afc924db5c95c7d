// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/calendar_import_job.h"

#include <QThread>
#include <QThreadPool>

#include <memory>
#include <utility>

CalendarImportJob::CalendarImportJob(QString path, ICalendar::Context context, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_context(std::move(context))
{
}

CalendarImportJob::~CalendarImportJob()
{
    m_cancelled = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void CalendarImportJob::start(EvTable* table)
{
    // The calendar plugin is loaded here, on the program's thread, before the thread uses it.
    ICalendar::load();
    auto result = std::make_shared<ICalendar::ImportResult>();
    m_prepared = std::make_shared<std::optional<CalendarImport::PreparedMerge>>();
    std::optional<EvTable::Snapshot> snapshot;
    if (table)
        snapshot = table->snapshot();
    m_thread = QThread::create([this, result, prepared = m_prepared, snapshot = std::move(snapshot)]() mutable {
        *result = CalendarImport::readCalendar(m_path, m_context, [this] { return m_cancelled.load(); });
        if (snapshot && result->ok() && !m_cancelled)
            *prepared = CalendarImport::prepareMerge(std::move(*snapshot), result->records);
    });
    connect(m_thread, &QThread::finished, this, [this, result] {
        if (!m_cancelled)
            emit finished(*result);
        // The records of a large file take a while to free: that is done away from the program's thread.
        QThreadPool::globalInstance()->start(
            [dropped = std::make_shared<ICalendar::ImportResult>(std::move(*result))] {});
    });
    m_thread->start(QThread::LowPriority);
}

std::optional<CalendarImport::PreparedMerge> CalendarImportJob::takePrepared()
{
    if (!m_prepared)
        return std::nullopt;
    return std::exchange(*m_prepared, std::nullopt);
}
