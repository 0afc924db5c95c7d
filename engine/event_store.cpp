#include "engine/event_store.h"

#include "engine/event_file.h"
#include "engine/event_table.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

EventStore::EventStore(EvTable& table, QString folder) : m_table(table), m_folder(std::move(folder))
{
}

QString EventStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nudgel"_s;
}

QString EventStore::eventFilePath() const
{
    return m_folder + u"/nudgel.dat"_s;
}

QString EventStore::backupFilePath() const
{
    return m_folder + u"/rb.dat"_s;
}

void EventStore::LoadEventFile()
{
    load(eventFilePath());
}

void EventStore::SaveEventFile()
{
    save(eventFilePath());
}

void EventStore::SaveEventBackup()
{
    save(backupFilePath());
}

void EventStore::LoadEventBackup()
{
    load(backupFilePath());
}

void EventStore::load(const QString& path)
{
    EventFile::LoadResult result = EventFile::read(path);
    if (result.status == EventFile::LoadStatus::Loaded)
        m_table.replaceAll(std::move(result.records));
}

void EventStore::save(const QString& path)
{
    m_table.post();
    QDir().mkpath(m_folder);
    EventFile::write(path, m_table.storedRecords());
}
