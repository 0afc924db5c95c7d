// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

class AutostartEntry;
class QString;
struct Settings;

// Keeps the autostart entry in step with the setting "Start at login".
namespace AutostartSync {
// An entry the user switched off by hand shows as off.
void readBack(Settings& settings, const AutostartEntry& entry);
// At every start: an entry switched off by hand is respected; otherwise, while the setting is on, the entry is
// made (the first start writes it) or pointed at this program again.
void atStart(Settings& settings, const AutostartEntry& entry, const QString& program);
// After the Properties dialog: the switch on writes the entry, off removes it (an entry the user switched off
// by hand stays as it is).
void apply(const Settings& settings, const AutostartEntry& entry, const QString& program);
} // namespace AutostartSync
