// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/settings_io.h"

#include "settings/password_vault.h"
#include "settings/scramble.h"
#include "settings/setting_limits.h"
#include "settings/settings_store.h"
#include "settings/settings_table.h"

#include <QList>

#include <span>
#include <variant>

using namespace Qt::StringLiterals;

namespace SettingsIo {
namespace {
bool isPassword(QStringView name)
{
    return name == u"Pas";
}

// The calendar password is kept scrambled in the store.
bool isCalendarPassword(QStringView name)
{
    return name == u"CalDavPas";
}

bool isNote(QStringView name)
{
    return name == u"StickerText";
}

// The two values of each desk window's place, and the flag that says it has none yet.
struct PlaceRow
{
    QStringView left;
    QStringView top;
    bool Settings::Unplaced::*notPlaced;
};
constexpr PlaceRow kPlaces[] = {
    {u"ClockLeft", u"ClockTop", &Settings::Unplaced::clock},
    {u"StickerLeft", u"StickerTop", &Settings::Unplaced::sticker},
    {u"CalWL", u"CalWT", &Settings::Unplaced::calendar},
};

// A window's place it never had is not written.
bool isPlaceNotGiven(const Settings& settings, QStringView name)
{
    for (const PlaceRow& row : kPlaces) {
        if (name == row.left || name == row.top)
            return settings.NotPlaced.*row.notPlaced;
    }
    return false;
}

// A window has a place when the store holds both its numbers; a value of another type is no place.
void readPlaces(Settings& settings, const SettingsStore& store)
{
    for (const PlaceRow& row : kPlaces)
        settings.NotPlaced.*row.notPlaced = !store.readNumber(row.left) || !store.readNumber(row.top);
}

// What a saver writes besides the members: the passwords in their stored form ("" when the keyring took one,
// else scrambled) and the table's event count.
struct Extras
{
    QString password;
    QString calendarPassword;
    int eventCount = 0;
};

bool writeValue(const Settings& settings, const SettingDef& def, SettingsStore& store, const Extras& extras);

// Reads one value into its member, brought into the range the program can use. A value that cannot be read
// keeps its default and the reading goes on, so one damaged value costs no other. A value the store holds in a
// form the program cannot use is written back as the program uses it (the store keeps the original aside), so
// the next save does not meet it again.
void readValue(Settings& settings, const SettingDef& def, SettingsStore& store)
{
    const bool usable = std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), EventCount>) {
                // Informational only: the table's own count is written at every save.
                return true;
            } else {
                using T = std::remove_reference_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<T, QString>) {
                    const std::optional<QString> text = store.readText(def.name);
                    if (!text) {
                        // A missing text reads as empty; one of another type keeps its default.
                        if (store.contains(def.name))
                            return false;
                        settings.*member = QString();
                        return true;
                    }
                    if (isPassword(def.name) || isCalendarPassword(def.name)) {
                        settings.*member = plainPassword(*text);
                        return true;
                    }
                    settings.*member = isNote(def.name) ? SettingLimits::boundNote(*text) : *text;
                    return settings.*member == *text;
                } else {
                    const std::optional<qint32> number = store.readNumber(def.name);
                    if (!number)
                        return !store.contains(def.name);
                    if constexpr (std::is_same_v<T, bool>) {
                        settings.*member = *number != 0;
                        return true;
                    } else {
                        settings.*member = SettingLimits::bound(def.name, *number);
                        return settings.*member == *number;
                    }
                }
            }
        },
        def.member);
    if (!usable && !isPassword(def.name))
        writeValue(settings, def, store, {QString(), storedPassword(settings.CalDavPas), 0});
}

bool writeValue(const Settings& settings, const SettingDef& def, SettingsStore& store, const Extras& extras)
{
    if (isPlaceNotGiven(settings, def.name))
        return true;
    return std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), EventCount>) {
                return store.writeNumber(def.name, extras.eventCount);
            } else {
                using T = std::remove_cvref_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<T, QString>) {
                    if (isCalendarPassword(def.name))
                        return store.writeText(def.name, extras.calendarPassword);
                    return store.writeText(def.name, isPassword(def.name) ? extras.password : settings.*member);
                } else
                    return store.writeNumber(def.name, static_cast<qint32>(settings.*member));
            }
        },
        def.member);
}

// Writes the rows in order; the first failing write ends the writing.
void writeRows(const Settings& settings, SettingsStore& store, std::span<const SettingDef> rows, const Extras& extras)
{
    for (const SettingDef& def : rows) {
        if (!writeValue(settings, def, store, extras))
            return;
    }
}

// Writes a saver's group into a store that is already there; a missing store stays missing.
void writeGroup(const Settings& settings, SettingsStore& store, std::span<const SettingMember> group)
{
    if (!store.open(false))
        return;
    for (const SettingMember& member : group) {
        if (!writeValue(settings, SettingsTable::rowOf(member), store, {}))
            break;
    }
    store.close();
}

// The password as it goes into the store: nothing when the keyring took it, else its scrambled form.
QString passwordForStore(const QString& plain, PasswordVault* vault)
{
    if (vault && vault->writePassword(plain))
        return QString();
    return storedPassword(plain);
}
} // namespace

QString storedPassword(const QString& plain)
{
    return QString::fromLatin1(ScrambleText(plain.toUtf8(), Scramble::kPasswordKey).toHex());
}

QString plainPassword(const QString& stored)
{
    const QByteArray hex = stored.toLatin1();
    const QByteArray bytes = QByteArray::fromHex(hex);
    // Anything that is not our hexadecimal form cannot be a password we wrote.
    if (bytes.toHex() != hex.toLower())
        return QString();
    return QString::fromUtf8(UnscrambleText(bytes, Scramble::kPasswordKey));
}

bool LoadSettings(Settings& settings, SettingsStore& store, PasswordVault* vault)
{
    // Scrambled before anything is read, for a store that has to be made new.
    const QString defaultPassword = storedPassword(settings.Pas);
    if (store.open(false)) {
        // Before the values: a place that is not one is not mended into one either.
        readPlaces(settings, store);
        for (const SettingDef& def : SettingsTable::all())
            readValue(settings, def, store);
        store.close();
        if (settings.Pas.isEmpty() && vault)
            settings.Pas = vault->readPassword().value_or(QString());
        return true;
    }
    if (!store.open(true))
        return false;
    // No window has been on a desktop yet. No events are read yet.
    settings.NotPlaced = {true, true, true};
    writeRows(settings, store, SettingsTable::all(), Extras{defaultPassword, storedPassword(settings.CalDavPas), 0});
    store.close();
    return true;
}

bool SaveSettings(const Settings& settings, int eventCount, SettingsStore& store, PasswordVault* vault,
                  PasswordVault* calendarVault)
{
    if (!store.open(true))
        return false;
    const Extras extras{passwordForStore(settings.Pas, vault), passwordForStore(settings.CalDavPas, calendarVault),
                        eventCount};
    for (const SettingMember& member : SettingsTable::saveSettingsGroup()) {
        if (!writeValue(settings, SettingsTable::rowOf(member), store, extras))
            break;
    }
    store.close();
    return true;
}

void SaveClockSettings(const Settings& settings, SettingsStore& store)
{
    writeGroup(settings, store, SettingsTable::clockSettingsGroup());
}

void SaveStickerSettings(const Settings& settings, SettingsStore& store)
{
    writeGroup(settings, store, SettingsTable::stickerSettingsGroup());
}

void SaveCalendarPosition(const Settings& settings, SettingsStore& store)
{
    writeGroup(settings, store, SettingsTable::calendarPositionGroup());
}

void SaveValue(const Settings& settings, SettingsStore& store, QStringView name)
{
    const SettingDef* def = SettingsTable::find(name);
    if (!def || isPassword(name) || isCalendarPassword(name) || !store.open(false))
        return;
    writeValue(settings, *def, store, {});
    store.close();
}

void SaveLastSeen(const Settings& settings, SettingsStore& store)
{
    writeGroup(settings, store, SettingsTable::lastSeenGroup());
}

} // namespace SettingsIo
