// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/file_sync.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool syncPath(const QString& path, int flags)
{
    // O_CLOEXEC keeps the descriptor out of any program started while it is open.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only fsync's outcome decides the result.
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

bool replaceFileAtomically(const QString& source, const QString& target)
{
    // If the source cannot be opened or flushed, the target is left untouched.
    if (!syncPath(source, O_RDONLY))
        return false;
    // On POSIX systems rename replaces an existing target in one step.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    // Make the rename itself durable.
    syncPath(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY);
    // The directory flush's outcome does not change the result, because the rename has already
    // happened.
    return true;
}
