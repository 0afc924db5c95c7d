#include "settings/json_settings_store.h"

#include "platform/damaged_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace {
// A settings file is a few kilobytes; anything far larger is not ours and is not read into memory.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;
} // namespace

JsonSettingsStore::JsonSettingsStore(QString path) : m_path(std::move(path))
{
}

QString JsonSettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/nudgel/settings.json";
}

bool JsonSettingsStore::readFile()
{
    m_values = {};
    QFile file(m_path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > kMaxFileSize) {
        file.close();
        setAsideDamaged(m_path);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        setAsideDamaged(m_path);
        return false;
    }
    m_values = doc.object();
    return true;
}

bool JsonSettingsStore::open(bool create)
{
    m_open = false;
    m_dirty = false;
    if (QFileInfo::exists(m_path) && !QFileInfo(m_path).isReadable())
        return false;
    const bool found = readFile();
    if (!found && !create)
        return false;
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()) || !QFileInfo(info.absolutePath()).isWritable())
        return false;
    if (info.exists() && !info.isWritable())
        return false;
    m_open = true;
    m_dirty = !found; // a new store is written even when nothing is put into it
    return true;
}

bool JsonSettingsStore::close()
{
    if (!m_open)
        return false;
    m_open = false;
    if (!m_dirty)
        return true;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
    return file.commit();
}

std::optional<QString> JsonSettingsStore::readText(QStringView name) const
{
    const QJsonValue value = m_values.value(name);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<qint32> JsonSettingsStore::readNumber(QStringView name) const
{
    const QJsonValue value = m_values.value(name);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < std::numeric_limits<qint32>::min() ||
        number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(number);
}

bool JsonSettingsStore::writeText(QStringView name, const QString& value)
{
    if (!m_open)
        return false;
    m_values.insert(name, value);
    m_dirty = true;
    return true;
}

bool JsonSettingsStore::writeNumber(QStringView name, qint32 value)
{
    if (!m_open)
        return false;
    m_values.insert(name, value);
    m_dirty = true;
    return true;
}
