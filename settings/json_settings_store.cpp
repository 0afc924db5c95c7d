#include "settings/json_settings_store.h"

#include "platform/damaged_file.h"
#include "settings/settings_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// A settings file is a few kilobytes. A larger one is read for the values we know and the rest dropped; one
// too large to be a settings file at all is not read into memory.
constexpr qint64 kUsualMaxFileSize = 4 * 1024 * 1024;
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
// Links pointing at links: a loop is not followed for ever.
constexpr int kMaxLinkDepth = 16;

// The file a path names, through any symbolic links, so that replacing it keeps the links.
QString resolvedPath(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < kMaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// Keeps a file we cannot read as ours out of the way instead of overwriting it. Behind a link its contents are
// copied aside instead, so the link stays and the next write goes through it.
void setAside(const QString& path)
{
    if (QFileInfo(path).isSymLink()) {
        if (QFile::copy(resolvedPath(path), damagedName(path)))
            QFile::remove(resolvedPath(path));
        return;
    }
    setAsideDamaged(path);
}

QString failureReason(QFileDevice::FileError error, int savedErrno, const QString& text)
{
    if (savedErrno == ENOSPC || savedErrno == EDQUOT)
        return u"disk full"_s;
    if (error == QFileDevice::PermissionsError || savedErrno == EACCES || savedErrno == EPERM || savedErrno == EROFS)
        return u"no permission"_s;
    return text.isEmpty() ? u"write error"_s : text;
}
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
    const qint64 size = file.size();
    if (size > kMaxFileSize) {
        file.close();
        setAside(m_path);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        setAside(m_path);
        return false;
    }
    m_values = doc.object();
    if (size > kUsualMaxFileSize) {
        // Only what we know is kept (the whole file is kept beside it at the next write).
        for (auto it = m_values.begin(); it != m_values.end();) {
            if (SettingsTable::find(it.key()))
                ++it;
            else
                it = m_values.erase(it);
        }
        m_keepOriginal = true;
    }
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
    const QFileInfo info(resolvedPath(m_path));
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
    const QString target = resolvedPath(m_path);
    if (m_keepOriginal && QFileInfo::exists(target)) {
        if (!QFile::copy(target, damagedName(m_path))) {
            reportSaveFailure(u"cannot keep a copy of the damaged file"_s);
            return false;
        }
        m_keepOriginal = false;
    }
    return writeFile(target);
}

bool JsonSettingsStore::writeFile(const QString& target)
{
    // Every step is checked before the new file takes the old one's place: a full disk or a failing write
    // must leave the old file as it was.
    QSaveFile file(target);
    const auto fail = [&](int savedErrno) {
        const QString reason = failureReason(file.error(), savedErrno, file.errorString());
        file.cancelWriting();
        std::fprintf(stderr, "nudgel: cannot save settings to %s: %s\n", qPrintable(target), qPrintable(reason));
        reportSaveFailure(reason);
        return false;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(errno);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = QJsonDocument(m_values).toJson(QJsonDocument::Indented);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(errno);
    errno = 0;
    if (!file.commit())
        return fail(errno);
    return true;
}

std::optional<QString> JsonSettingsStore::readText(QStringView name) const
{
    const QJsonValue value = m_values.value(name);
    if (!value.isString()) {
        if (!value.isUndefined())
            m_keepOriginal = true;
        return std::nullopt;
    }
    return value.toString();
}

std::optional<qint32> JsonSettingsStore::readNumber(QStringView name) const
{
    const QJsonValue value = m_values.value(name);
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number) || number < std::numeric_limits<qint32>::min() ||
        number > std::numeric_limits<qint32>::max()) {
        if (!value.isUndefined())
            m_keepOriginal = true;
        return std::nullopt;
    }
    return static_cast<qint32>(number);
}

bool JsonSettingsStore::contains(QStringView name) const
{
    return m_values.contains(name);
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
