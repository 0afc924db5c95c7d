// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

// What the system tells about another process, for judging who holds a lock.
namespace ProcessInfo {
// True while a process with this number exists.
bool runs(qint64 pid);
// The program file the process runs; empty when that cannot be read.
QString program(qint64 pid);
// The user the process runs as; -1 when that cannot be read.
qint64 owner(qint64 pid);
// This process's program file and user.
QString ownProgram();
qint64 ownUser();
} // namespace ProcessInfo
