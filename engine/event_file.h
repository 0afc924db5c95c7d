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

// What a read does with a file that is not an event file: a start sets it aside, a look from outside the
// running program (a script asking for the list) leaves every file exactly as it is.
enum class ReadMode
{
    SetAsideDamaged,
    ReadOnly,
};

LoadResult read(const QString& path, ReadMode mode = ReadMode::SetAsideDamaged);

// Writes the records to a new file next to `path` and renames it over the old one, so the file always holds
// either the old or the new table. False when anything failed; the old file is then untouched.
bool write(const QString& path, const QList<EventRecord>& records);

// The name a damaged file is moved to (the first free one of "x.damaged", "x.1.damaged", ...).
QString setAsideName(const QString& path);

} // namespace EventFile
