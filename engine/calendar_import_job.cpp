#include "engine/calendar_import_job.h"

#include "engine/calendar_import.h"

#include <QThread>

#include <memory>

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

void CalendarImportJob::start()
{
    // The calendar plugin is loaded here, on the program's thread, before the thread uses it.
    ICalendar::load();
    auto result = std::make_shared<ICalendar::ImportResult>();
    m_thread = QThread::create([this, result] {
        *result = CalendarImport::readCalendar(m_path, m_context, [this] { return m_cancelled.load(); });
    });
    connect(m_thread, &QThread::finished, this, [this, result] {
        if (!m_cancelled)
            emit finished(*result);
    });
    m_thread->start(QThread::LowPriority);
}
