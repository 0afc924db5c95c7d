// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "app/command_line.h"

class QTextStream;

// `nudgel --export FILE.ics` and `nudgel --import FILE.ics` (and `--sync`): they work on the events without the
// tray. An import goes through the running copy when one answers on the bus (its table is the truth then), and
// into the event file otherwise. Returns the exit code: 0 done, 1 with the reason on `err`.
namespace CalendarCommands {
int run(const CommandLineRequest& request, QTextStream& out, QTextStream& err);
} // namespace CalendarCommands
