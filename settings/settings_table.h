#pragma once

#include "settings/settings.h"

#include <QStringView>

#include <span>
#include <variant>

// One row per stored setting: its stored name and the member that holds it. The type of the member is the
// type of the stored value (text, 32-bit integer, or boolean stored as 0/1).
struct SettingDef
{
    QStringView name;
    std::variant<QString Settings::*, int Settings::*, bool Settings::*> member;
};

namespace SettingsTable {
// All settings in the order the loader reads them.
std::span<const SettingDef> all();
// The row of a stored name, or nullptr.
const SettingDef* find(QStringView name);

// The values each saver writes, in the order it writes them.
std::span<const QStringView> saveSettingsOrder();
std::span<const QStringView> clockSettingsOrder();
std::span<const QStringView> stickerSettingsOrder();
std::span<const QStringView> calendarPositionOrder();
std::span<const QStringView> lastSeenOrder();
} // namespace SettingsTable
