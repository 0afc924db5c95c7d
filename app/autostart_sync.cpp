// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/autostart_sync.h"

#include "platform/autostart_entry.h"
#include "settings/settings.h"

namespace AutostartSync {
// Only ever turns the setting off; an enabled or absent entry leaves it as it is.
void readBack(Settings& settings, const AutostartEntry& entry)
{
    if (entry.state() == AutostartEntry::State::DisabledByUser)
        settings.Autostart = false;
}

void atStart(Settings& settings, const AutostartEntry& entry, const QString& program)
{
    // Reading back first means a hand-disabled entry ends the work here, since the setting is then
    // off and nothing is written.
    readBack(settings, entry);
    if (!settings.Autostart)
        return;
    // An entry naming another program is rewritten; one already naming this program is left alone.
    if (entry.state() == AutostartEntry::State::Absent || entry.program() != program)
        entry.write(program);
}

void apply(const Settings& settings, const AutostartEntry& entry, const QString& program)
{
    const AutostartEntry::State state = entry.state();
    if (settings.Autostart) {
        // Any state but Enabled qualifies, so switching on also replaces an entry the user
        // switched off by hand.
        if (state != AutostartEntry::State::Enabled || entry.program() != program)
            entry.write(program);
    } else if (state == AutostartEntry::State::Enabled) {
        // Absent and hand-disabled entries are not removed.
        entry.remove();
    }
}
} // namespace AutostartSync
