// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/process_info.h"

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ProcessInfo {
bool runs(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only checks for the process. Success, or EPERM (it exists but may not be
    // signalled), means it runs. Numbers pid_t cannot hold are turned away first so the cast
    // cannot wrap.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

QString program(qint64 pid)
{
    // /proc/<pid>/exe is a link to the running program file; an unreadable link gives an empty
    // string.
    return QFileInfo(u"/proc/"_s + QString::number(pid) + u"/exe"_s).symLinkTarget();
}

qint64 owner(qint64 pid)
{
    const QFileInfo info(u"/proc/"_s + QString::number(pid));
    // The owner of the /proc/<pid> folder is taken as the process's user.
    return info.exists() ? static_cast<qint64>(info.ownerId()) : -1;
}

QString ownProgram()
{
    return QFileInfo(u"/proc/self/exe"_s).symLinkTarget();
}

qint64 ownUser()
{
    return static_cast<qint64>(::getuid());
}
} // namespace ProcessInfo
