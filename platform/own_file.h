// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QString>

// The program's own files (settings, event file, missed list, calendar state, lock, autostart entry) are used
// only when they are regular files or links to one. Anything else in their place (a pipe, a device, a folder, a
// link to nothing or a loop of links) is never opened in a way that could block, never read, removed or
// replaced: it is left as it is and named in a message.
namespace OwnFile {

enum class Kind
{
    Missing,      // nothing there, or a link to nothing (a write creates the file it names)
    Regular,      // a regular file, or a link to one
    Special,      // anything else
    Inaccessible, // cannot be looked at (a folder on the way may not be searched); `what` says why
};

struct Look
{
    Kind kind = Kind::Missing;
    bool link = false; // the path itself is a symbolic link
    QString what;      // for Special: what is there ("a pipe", "a folder", "a loop of links", ...)
};

// What is at `path`, found without opening it.
Look look(const QString& path);

// The message for a file that is not used: "<path> is a pipe, not a regular file: it is left as it is".
QString refusal(const QString& path, const Look& look);

// Empty when `path` may be replaced or created by a save (nothing there, a regular file, a link to either),
// otherwise the refusal.
QString replaceRefusal(const QString& path);

struct ReadResult
{
    enum class Status
    {
        Missing,
        Read,
        TooLarge, // more than the bound: nothing is given
        Refused,  // not a regular file; `problem` names it
        Failed,   // could not be opened or read; `problem` says why
    };
    Status status = Status::Missing;
    QByteArray bytes;
    QString problem;
};

// Reads a regular file (or one a link points to) of at most `maxBytes`, counted while reading. The file is opened
// without blocking and checked once open, so a pipe put in its place meanwhile is refused too.
ReadResult read(const QString& path, qint64 maxBytes);

// The part of read() that differs between systems: reads what look() found to be a regular file (`link`: through
// a symbolic link), refusing it when it turns out to be something else once open.
ReadResult readRegular(const QString& path, qint64 maxBytes, bool link);

} // namespace OwnFile
