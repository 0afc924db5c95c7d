// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

// The program's entry in the desktop's list of programs started at login (an XDG autostart file,
// "$XDG_CONFIG_HOME/autostart/nudgel.desktop"). A user can switch it off by hand (Hidden=true, or GNOME's
// X-GNOME-Autostart-enabled=false); such an entry is left as it is until the user switches it on again.
class AutostartEntry
{
public:
    enum class State
    {
        Absent,
        Enabled,
        DisabledByUser,
    };

    // The entry in the per-user autostart folder; `path` only for tests.
    explicit AutostartEntry(QString path = defaultPath());
    static QString defaultPath();

    QString path() const { return m_path; }
    State state() const;
    // The program the entry starts, as its Exec line names it (unquoted); empty when there is no entry.
    QString program() const;

    // Writes an enabled entry that starts `program` (replacing a disabled one); false when it cannot be written.
    bool write(const QString& program) const;
    // Removes the entry; true when there is none afterwards.
    bool remove() const;

    // `program` as one argument of an Exec line: quoted where the desktop entry rules ask for it.
    static QString execArgument(const QString& program);

private:
    QString m_path;
};
