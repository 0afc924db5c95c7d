#pragma once

#include "engine/event_record.h"

#include <QList>
#include <QString>

// An event file: an SQLite database with one table "events" whose 24 columns carry the field names in field
// order. Texts are TEXT, dates ISO text "YYYY-MM-DD", times text "HH:MM:SS.zzz", booleans and numbers INTEGER,
// an empty field NULL; rows are in the table's stored order.
namespace EventFile {

enum class LoadStatus
{
    Loaded,
    Missing, // no such file
    Damaged, // not an event file (or a broken one); it has been renamed aside with a ".damaged" suffix
};

struct LoadResult
{
    LoadStatus status = LoadStatus::Missing;
    QList<EventRecord> records;
};

LoadResult read(const QString& path);

// Writes the records to a new file next to `path` and renames it over the old one, so the file always holds
// either the old or the new table. False when anything failed; the old file is then untouched.
bool write(const QString& path, const QList<EventRecord>& records);

} // namespace EventFile
