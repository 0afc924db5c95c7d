// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "app/command_line.h"

// `nudgel --list`, `--next` and `--history`: asked of the running copy when one answers on the bus, otherwise read
// from the event file or the performance record, which are only read (a damaged file is reported, never renamed).
// Nothing here starts the tray program. Returns the exit code: 0, or 1 on a failure or when --next finds nothing.
namespace ScriptCommands {
int run(const CommandLineRequest& request);
} // namespace ScriptCommands
