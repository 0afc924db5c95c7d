// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_store.h"

#include "engine/event_file.h"
#include "engine/event_file_saver.h"
#include "engine/event_table.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
constexpr int kRetryMs = 5000;
}

EventStore::EventStore(EvTable& table, QString folder, QObject* parent)
    : QObject(parent), m_table(table), m_folder(std::move(folder)), m_busyWaitMs(EventFile::kBusyWaitMs)
{
    m_writer = new EventFileSaver(this);
    connect(m_writer, &EventFileSaver::written, this, &EventStore::fileWritten);
    m_retry = new QTimer(this);
    m_retry->setSingleShot(true);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, [this] { tryPendingLoad(false); });
}

EventStore::~EventStore()
{
    finishSaves();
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

void EventStore::setBusyWait(int readWaitMs, int retryMs)
{
    m_busyWaitMs = readWaitMs;
    m_retry->setInterval(retryMs);
}

void EventStore::finishSaves()
{
    m_writer->finish();
}

void EventStore::LoadEventFile()
{
    m_writer->finish(eventFilePath());
    EventFile::removeLeftovers(eventFilePath());
    EventFile::removeLeftovers(backupFilePath());
    m_loadPending = true;
    tryPendingLoad(true);
}

bool EventStore::tryPendingLoad(bool replace)
{
    if (!m_loadPending)
        return true;
    EventFile::LoadResult result = EventFile::read(eventFilePath(), m_busyWaitMs);
    if (result.status == EventFile::LoadStatus::Unavailable) {
        m_loadProblem = u"another program holds the event file, or it may not be read"_s;
        m_retry->start();
        return false;
    }
    if (result.status == EventFile::LoadStatus::Refused) {
        // Nothing changes by itself there: no retry on a timer, only before saves.
        m_loadProblem = result.problem;
        return false;
    }
    m_loadPending = false;
    m_loadProblem.clear();
    m_retry->stop();
    if (result.status != EventFile::LoadStatus::Loaded)
        return true;
    const std::optional<EventFile::Salvage> salvage = result.salvage;
    // A row without a UID (a file from before UIDs, a row another program added) gets one here, and it is saved at
    // once: a UID made anew at every read would make each calendar sync take the event for a new one.
    bool unsaved = false;
    if (replace) {
        m_table.replaceAll(std::move(result.records));
        unsaved = m_table.ensureLastingIdentities() > 0;
    } else {
        // Events added while the file was held stay, after those of the file.
        const bool added = !m_table.isEmpty();
        m_table.post();
        m_table.insertFront(std::move(result.records));
        unsaved = m_table.ensureLastingIdentities() > 0 || added;
        emit eventFileLoaded();
    }
    if (salvage) {
        // The damaged original was set aside: what was kept goes to a sound file now.
        save(eventFilePath());
        emit eventFileSalvaged(salvage->text());
    } else if (unsaved) {
        save(eventFilePath());
    }
    return true;
}

void EventStore::SaveEventFile()
{
    SaveEventFile({});
}

void EventStore::SaveEventFile(SaveDone done)
{
    m_table.post();
    // Never written over a file that holds events not yet read.
    if (!tryPendingLoad(false)) {
        if (done)
            done(false, m_loadProblem);
        return;
    }
    save(eventFilePath(), std::move(done));
}

void EventStore::SaveEventBackup()
{
    m_table.post();
    m_backup = m_table.storedRecords();
    save(backupFilePath());
}

void EventStore::LoadEventBackup()
{
    if (m_backup) {
        m_table.restoreAll(std::move(*m_backup));
        m_backup.reset();
    } else {
        m_writer->finish(backupFilePath());
        EventFile::LoadResult result = EventFile::read(backupFilePath(), m_busyWaitMs);
        if (result.status == EventFile::LoadStatus::Loaded)
            m_table.replaceAll(std::move(result.records));
        m_table.ensureLastingIdentities();
    }
}

void EventStore::releaseBackup()
{
    m_backup.reset();
}

void EventStore::followInBackup(const QList<EventRecord>& advanced, const QList<quint64>& removed)
{
    if (!m_backup || (advanced.isEmpty() && removed.isEmpty()))
        return;
    QHash<quint64, const EventRecord*> moved;
    for (const EventRecord& r : advanced)
        moved.insert(r.id(), &r);
    const QSet<quint64> gone(removed.cbegin(), removed.cend());
    QList<EventRecord>& records = *m_backup;
    records.removeIf([&gone](const EventRecord& r) { return gone.contains(r.id()); });
    for (EventRecord& r : records) {
        if (const EventRecord* to = moved.value(r.id())) {
            r.setDay(EvField::EvDate, to->day(EvField::EvDate));
            r.setTime(EvField::EvTime, to->time(EvField::EvTime));
        }
    }
    m_writer->write(backupFilePath(), records, records.size() >= m_backgroundFrom);
}

void EventStore::save(const QString& path, SaveDone done)
{
    QDir().mkpath(m_folder);
    const QList<EventRecord>& records = m_table.storedRecords();
    m_writer->write(path, records, records.size() >= m_backgroundFrom, std::move(done));
}
