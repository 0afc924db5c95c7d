#pragma once

#include <QString>

class EvTable;

// The event file "nudgel.dat" and its backup "rb.dat" in the per-user data folder. Failures are silent: a missing or
// damaged file leaves the table as it is, a failed write leaves the table in memory and the old file as they were.
class EventStore
{
public:
    explicit EventStore(EvTable& table, QString folder = defaultFolder());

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
    QString m_folder;
};
