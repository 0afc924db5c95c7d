// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems without /proc: nothing is known about other processes, so a lock is judged by its age alone.
#include "platform/process_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProcessInfo {
bool runs(qint64 pid)
{
    // Unknown: a lock is never taken from a holder that might still be there.
    return pid > 0;
}

QString program(qint64 /*pid*/)
{
    return {};
}

qint64 owner(qint64 /*pid*/)
{
    // Unknown: taken to be this user, so a lock is not taken over on a guess.
    return ownUser();
}

QString ownProgram()
{
    return QCoreApplication::applicationFilePath();
}

qint64 ownUser()
{
    // The user's own files are the user's, whatever the system numbers users by.
    return QFileInfo(QDir::homePath()).ownerId();
}
} // namespace ProcessInfo
