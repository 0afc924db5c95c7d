// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems without posix_spawn: Qt starts the program detached, and its end is not watched.
#include "platform/spawn.h"

#include <QProcess>

using namespace Qt::StringLiterals;

Spawned spawnWatched(const QString& program, const QStringList& arguments, const QString& folder, int, SpawnEnd)
{
    qint64 pid = 0;
    if (QProcess::startDetached(program, arguments, folder, &pid))
        return {pid > 0 ? pid : 1, {}};
    return {0, u"it could not be started"_s};
}

bool spawnDetached(const QString& program, const QStringList& arguments, const QString& folder)
{
    return spawnWatched(program, arguments, folder, 0, {}).started();
}
