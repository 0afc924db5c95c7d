// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What became of a start.
struct Spawned
{
    qint64 pid = 0;  // the process started (-1: something started, its process not known); 0 when none was
    QString problem; // then why, in the system's words ("No such file or directory")

    bool started() const { return pid != 0; }
};

// Told how a watched program ended: `ok` when it exited with 0; `text` in words ("exit code 3", "ended by signal 9
// (Killed)"). Called from the event loop.
using SpawnEnd = std::function<void(bool ok, const QString& text)>;

// Starts a program detached from this one (its own session; this program does not wait for it), with the
// arguments as they are and this program's environment, in `folder` (this program's folder when empty). When it
// ends within `watchMs`, `ended` is told how; a program that runs longer is left to itself, unwatched.
//
// It is spawned (vfork and exec), not forked twice: copying the page tables of a running desktop program twice
// cost more than starting the program itself. The child is reaped when it ends, so none is left a zombie.
Spawned spawnWatched(const QString& program, const QStringList& arguments, const QString& folder, int watchMs,
                     SpawnEnd ended);
// The same without watching; false when it could not be started.
bool spawnDetached(const QString& program, const QStringList& arguments, const QString& folder = {});
