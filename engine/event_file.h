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
    Missing,     // no such file
    Damaged,     // not an event file (or a broken one); it has been renamed aside with a ".damaged" suffix, together
                 // with any journal SQLite keeps beside it
    Unavailable, // cannot be read now (another program holds it locked, no permission): left as it is
};

// How long a reader or writer waits for another program's lock on the file.
inline constexpr int kBusyWaitMs = 3000;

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

// Reads whichever known columns a real table "events" has (a missing one reads as empty, unknown ones are
// ignored). Only a regular SQLite file is read; anything else is set aside. A date or time that does not parse is
// left empty and named on stderr.
LoadResult read(const QString& path, int busyWaitMs = kBusyWaitMs, ReadMode mode = ReadMode::SetAsideDamaged);

// Writes the records to a new file next to `path` (next to the file a symbolic link points to) and renames it over
// the old one, so the file always holds either the old or the new table. False when anything failed, or when
// another program still holds the old file; the old file is then untouched.
bool write(const QString& path, const QList<EventRecord>& records, int busyWaitMs = kBusyWaitMs);

// The file a save of `path` replaces: `path` itself, or the file its symbolic link points to.
QString resolvedPath(const QString& path);

// The name a damaged file is moved to (the first free one of "x.damaged", "x.1.damaged", ...).
QString setAsideName(const QString& path);
// Moves a file aside under that name, with its journal; the new name, or empty when it could not be moved.
QString setAside(const QString& path);

// Removes temporary files an interrupted save of `path` left behind ("nudgel.dat.XXXXXX.tmp"), and nothing else.
void removeLeftovers(const QString& path);

} // namespace EventFile
