// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QList>
#include <QString>

#include <optional>

// An event file: an SQLite database with one table "events" whose columns carry the field names in field
// order (a file without the newer columns, from EvUID on, still reads; those fields are then empty). Texts are TEXT,
// dates ISO text "YYYY-MM-DD", times text "HH:MM:SS.zzz", booleans and numbers INTEGER, an empty field NULL; rows are
// in the table's stored order.
namespace EventFile {

enum class LoadStatus
{
    Loaded,
    Missing,     // no such file
    Damaged,     // not an event file (or a broken one); it has been renamed aside with a ".damaged" suffix, together
                 // with any journal SQLite keeps beside it
    Unavailable, // cannot be read now (another program holds it locked, no permission): left as it is
    Refused,     // not a regular file (a pipe, a device, a folder): never opened, left as it is; `problem` names it
};

// How long a reader or writer waits for another program's lock on the file.
inline constexpr int kBusyWaitMs = 3000;

// What was kept of an event file with damaged parts: every row that could still be read.
struct Salvage
{
    int kept = 0;
    int lost = -1;        // -1 when the damage hides how many rows there were
    QString setAsideAs;   // where the damaged original now is (empty for a read that changes nothing)
    QString text() const; // for the user: how many were kept and lost, and where the original is
};

struct LoadResult
{
    LoadStatus status = LoadStatus::Missing;
    QList<EventRecord> records;
    std::optional<Salvage> salvage; // set when the file was damaged and `records` are what could be read
    QString problem;                // for Refused: the message naming the file
};

// What a read does with a file that is not an event file: a start sets it aside, a look from outside the
// running program (a script asking for the list) leaves every file exactly as it is.
enum class ReadMode
{
    SetAsideDamaged,
    ReadOnly,
};

// Reads whichever known columns a real table "events" has (a missing one reads as empty, unknown ones are
// ignored). Only a regular SQLite file is read; one that is not an event file is set aside, and anything but a
// regular file is refused and left alone. Of a file with damaged pages every row that can still be read is kept
// (Loaded, with `salvage` saying how many were kept and lost); the damaged original is set aside like a foreign
// file, so the next save writes the rows kept to a sound file. A date or time that does not parse is left empty
// and named in the log.
LoadResult read(const QString& path, int busyWaitMs = kBusyWaitMs, ReadMode mode = ReadMode::SetAsideDamaged);

// Writes the records to a new file next to `path` (next to the file a symbolic link points to) and renames it over
// the old one, so the file always holds either the old or the new table. False when anything failed, or when
// another program still holds the old file, or when something other than a regular file is in its place; the old
// file is then untouched. `failure`, when given, gets a short reason ("disk full").
bool write(const QString& path, const QList<EventRecord>& records, int busyWaitMs = kBusyWaitMs,
           QString* failure = nullptr);

// The file a save of `path` replaces: `path` itself, or the file its symbolic link points to.
QString resolvedPath(const QString& path);

// The name a damaged file is moved to (the first free one of "x.damaged", "x.1.damaged", ...).
QString setAsideName(const QString& path);
// Moves a file aside under that name, with its journal; the new name, or empty when it could not be moved.
QString setAside(const QString& path);

// Removes temporary files an interrupted save of `path` left behind ("nudgel.dat.XXXXXX.tmp"), and nothing else.
void removeLeftovers(const QString& path);

} // namespace EventFile
