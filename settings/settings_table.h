// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/settings.h"

#include <QStringView>

#include <span>
#include <variant>

// One row per stored setting: its stored name and the member that holds it. The type of the member is the
// type of the stored value (text, 32-bit integer, or boolean stored as 0/1).
// `EvNum`, the number of events, is stored among the settings but kept by nobody: the savers write the event
// table's count, and the loader reads it only to keep the reading rules.
struct EventCount
{
    friend constexpr bool operator==(EventCount, EventCount) = default;
};

// Where a stored value lives: a member of Settings, or the event count.
using SettingMember = std::variant<QString Settings::*, int Settings::*, bool Settings::*, EventCount>;

struct SettingDef
{
    QStringView name;
    SettingMember member;
};

namespace SettingsTable {
// All settings in the order the loader reads them.
std::span<const SettingDef> all();
// The row of a stored name, or nullptr.
const SettingDef* find(QStringView name);

// The row of a member (or of the event count).
const SettingDef& rowOf(const SettingMember& member);

// The values each saver writes, in the order it writes them.
std::span<const SettingMember> saveSettingsGroup();
std::span<const SettingMember> clockSettingsGroup();
std::span<const SettingMember> stickerSettingsGroup();
std::span<const SettingMember> calendarPositionGroup();
std::span<const SettingMember> lastSeenGroup();
} // namespace SettingsTable
