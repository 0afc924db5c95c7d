#pragma once

#include <QString>

class EvTable;
struct Settings;

// The event file "nudgel.dat" and its backup "rb.dat" in the per-user data folder, and the count of events
// (`Settings::EvNum`) kept in step with the table whenever it is loaded. Failures are silent: a missing or
// damaged file leaves the table as it is, a failed write leaves the table in memory and the old file as they were.
class EventStore
{
public:
    EventStore(EvTable& table, Settings& settings, QString folder = defaultFolder());

    // "nudgel" in the per-user data folder.
    static QString defaultFolder();

    QString eventFilePath() const;
    QString backupFilePath() const;

    void LoadEventFile();
    void SaveEventFile();
    void SaveEventBackup();
    void LoadEventBackup();

private:
    void load(const QString& path);
    void save(const QString& path);

    EvTable& m_table;
    Settings& m_settings;
    QString m_folder;
};
