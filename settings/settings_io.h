// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/settings.h"

class SettingsStore;
class PasswordVault;

// Loading and the four savers. Each opens the store for its one operation and closes it again.
// None of them reports a failure, except that LoadSettings and SaveSettings return false when the store cannot
// be opened or created for writing, which is the one failure the user is told about.
namespace SettingsIo {

// Reads every value in table order into `settings`. A missing text reads as empty; any other value that is
// missing or cannot be read keeps its current (default) value, and the values after it are still read. Numbers
// are brought into their ranges (SettingLimits). A missing store is created and filled with the current values.
// `NotPlaced` learns which desk windows have no stored place; every saver leaves their places out.
bool LoadSettings(Settings& settings, SettingsStore& store, PasswordVault* vault);

// `eventCount` is the event table's count, stored as `EvNum`.
bool SaveSettings(const Settings& settings, int eventCount, SettingsStore& store, PasswordVault* vault,
                  PasswordVault* calendarVault = nullptr);
void SaveClockSettings(const Settings& settings, SettingsStore& store);
void SaveStickerSettings(const Settings& settings, SettingsStore& store);
void SaveCalendarPosition(const Settings& settings, SettingsStore& store);
// Writes the one value `name` (never the mail password), as the windows' places are written.
void SaveValue(const Settings& settings, SettingsStore& store, QStringView name);
// The last moment the program was watching, written alone (at exit, before the machine sleeps).
void SaveLastSeen(const Settings& settings, SettingsStore& store);

// The stored form of a password: its scrambled bytes as hexadecimal text, so that every byte survives.
QString storedPassword(const QString& plain);
QString plainPassword(const QString& stored);

} // namespace SettingsIo
