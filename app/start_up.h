// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "app/command_line.h"

// A start that finds the lock taken: the request goes to the copy that runs, or the user learns why the program
// cannot start.
namespace StartUp {
// Hands the commands (none means "show Properties") to the running copy with process number `pid` and returns
// the exit code: 0 when it took them, or when it cannot be reached because there is no session bus; 1 when it
// does not answer in time (10 s; after 2 s the user is told that it is being waited for). The activation token a
// launcher gave this start goes along, so the running copy can bring its window forward on Wayland.
int handOver(const QList<WindowCommand>& commands, qint64 pid);
// The same when a copy answers on the bus although no valid lock names it; false (nothing said) when none does.
bool handOverIfAnswered(const QList<WindowCommand>& commands);
// Says on stderr, and in a box when there is a display, which file keeps the program from starting.
void reportBlockedStart(const QString& lockPath, const QString& reason);
} // namespace StartUp
