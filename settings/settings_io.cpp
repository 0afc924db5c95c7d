#include "settings/settings_io.h"

#include "settings/password_vault.h"
#include "settings/scramble.h"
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

// Reads one value into its member; false when reading has to stop here.
bool readValue(Settings& settings, const SettingDef& def, const SettingsStore& store)
{
    return std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                const QString text = store.readText(def.name).value_or(QString());
                settings.*member = isPassword(def.name) || isCalendarPassword(def.name) ? plainPassword(text) : text;
                return true;
            } else {
                const std::optional<qint32> number = store.readNumber(def.name);
                if (!number)
                    return false;
                if constexpr (std::is_same_v<T, bool>)
                    settings.*member = *number != 0;
                else
                    settings.*member = *number;
                return true;
            }
        },
        def.member);
}

bool writeValue(const Settings& settings, const SettingDef& def, SettingsStore& store, const QString& password)
{
    return std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                if (isCalendarPassword(def.name))
                    return store.writeText(def.name, storedPassword(settings.*member));
                return store.writeText(def.name, isPassword(def.name) ? password : settings.*member);
            } else
                return store.writeNumber(def.name, static_cast<qint32>(settings.*member));
        },
        def.member);
}

// Writes the named values in order; the first failing write ends the writing.
void writeValues(const Settings& settings, SettingsStore& store, std::span<const QStringView> names,
                 const QString& password = QString())
{
    for (QStringView name : names) {
        const SettingDef* def = SettingsTable::find(name);
        if (!def || !writeValue(settings, *def, store, password))
            return;
    }
}

QList<QStringView> allNames()
{
    QList<QStringView> names;
    for (const SettingDef& def : SettingsTable::all())
        names.append(def.name);
    return names;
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
        for (const SettingDef& def : SettingsTable::all()) {
            if (!readValue(settings, def, store))
                break;
        }
        store.close();
        if (settings.Pas.isEmpty() && vault)
            settings.Pas = vault->readPassword().value_or(QString());
        return true;
    }
    if (!store.open(true))
        return false;
    const QList<QStringView> names = allNames();
    writeValues(settings, store, names, defaultPassword);
    store.close();
    return true;
}

bool isStored(SettingsStore& store, QStringView name)
{
    if (!store.open(false))
        return false;
    const bool stored = store.readNumber(name).has_value();
    store.close();
    return stored;
}

bool SaveSettings(const Settings& settings, SettingsStore& store, PasswordVault* vault)
{
    if (!store.open(true))
        return false;
    writeValues(settings, store, SettingsTable::saveSettingsOrder(), passwordForStore(settings.Pas, vault));
    store.close();
    return true;
}

void SaveClockSettings(const Settings& settings, SettingsStore& store)
{
    store.open(false);
    writeValues(settings, store, SettingsTable::clockSettingsOrder());
    store.close();
}

void SaveStickerSettings(const Settings& settings, SettingsStore& store)
{
    store.open(false);
    writeValues(settings, store, SettingsTable::stickerSettingsOrder());
    store.close();
}

void SaveCalendarPosition(const Settings& settings, SettingsStore& store)
{
    store.open(false);
    writeValues(settings, store, SettingsTable::calendarPositionOrder());
    store.close();
}

} // namespace SettingsIo
