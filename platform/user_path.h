// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A path the user names for a calendar to read or write: a regular file, or a pipe or a device
// (`--import /dev/stdin`, `--export /dev/stdout | ...`). Pipes and devices are read and written through without
// blocking the program for longer than a bound in all and, for reading, within a bound of size counted on what
// comes; they are never replaced. Folders and block devices are refused.
namespace UserPath {

enum class Kind
{
    Missing,
    Regular, // a regular file, or a link to one
    Stream,  // a pipe, a character device or a socket, or a link to one
    Other,   // anything else (a folder, a block device, a loop of links); `what` names it
};

struct Look
{
    Kind kind = Kind::Missing;
    QString what;
};

Look look(const QString& path);

struct ReadResult
{
    QByteArray bytes;
    QString error; // empty when read; otherwise why not, for the user
    bool ok() const { return error.isEmpty(); }
};

// Reads everything `path` gives until its end, refusing more than `maxBytes` and giving up when it has not ended
// within `timeoutMs`; `cancelled`, when given, is asked between waits and ends the reading as soon as it says so.
ReadResult read(const QString& path, qint64 maxBytes, int timeoutMs, const std::function<bool()>& cancelled = {});

// Writes `bytes` through a pipe or a device, within `timeoutMs` in all; `cancelled`, when given, is asked between
// waits and ends the writing as soon as it says so. Empty when written, otherwise why not.
QString writeThrough(const QString& path, const QByteArray& bytes, int timeoutMs,
                     const std::function<bool()>& cancelled = {});
// The same into a descriptor that is a pipe or a socket (made non-blocking here; it stays open).
QString writeToStream(int fd, const QByteArray& bytes, int timeoutMs, const std::function<bool()>& cancelled = {});

// A pipe for an answer another process writes: both ends closed on exec, the reading end without blocking.
struct Pipe
{
    int reader = -1;
    int writer = -1;
    QString error; // why there is none
};
Pipe openPipe();
// A descriptor of one's own for the same stream (closed on exec); -1 when none can be had.
int duplicate(int fd);
void closeStream(int fd);
// What a non-blocking descriptor holds now, without waiting; `ended` is set once every writer is gone.
QByteArray readAvailable(int fd, bool& ended);

} // namespace UserPath
