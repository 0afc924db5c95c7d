// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/json_settings_store.h"
#include "platform/log.h"

#include "platform/damaged_file.h"
#include "platform/own_file.h"
#include "settings/settings_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cmath>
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
// copied aside instead, so the link stays and the next write goes through it. Only a regular file is ever moved
// or removed (anything else never gets this far; the check is made again in case it was swapped meanwhile).
void setAside(const QString& path)
{
    if (OwnFile::look(path).kind != OwnFile::Kind::Regular)
        return;
    if (QFileInfo(path).isSymLink()) {
        const QString target = resolvedPath(path);
        if (QFile::copy(target, damagedName(path)) && OwnFile::look(target).kind == OwnFile::Kind::Regular)
            QFile::remove(target);
        return;
    }
    setAsideDamaged(path);
}

// The setting a key names, or an empty text for a key the program does not know. Keys are matched as written
// (a key with escapes is decoded first), so the many keys of a file from elsewhere cost one small lookup each.
QString knownKey(const QByteArray& rawKey)
{
    static const QHash<QByteArray, QString> names = [] {
        QHash<QByteArray, QString> byRaw;
        for (const SettingDef& def : SettingsTable::all())
            byRaw.insert(JsonMembers::rawText(def.name.toString()), def.name.toString());
        return byRaw;
    }();
    if (rawKey.contains('\\')) {
        const QString key = JsonMembers::keyOf(rawKey);
        return SettingsTable::find(key) ? key : QString();
    }
    return names.value(rawKey);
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
    m_members.clear();
    m_index.clear();
    m_refused.clear();
    const OwnFile::ReadResult read = OwnFile::read(m_path, kMaxFileSize);
    switch (read.status) {
    case OwnFile::ReadResult::Status::Missing:
    case OwnFile::ReadResult::Status::Failed:
        return false;
    case OwnFile::ReadResult::Status::Refused:
        m_refused = read.problem;
        qCWarning(lcSettings, "%s", qUtf8Printable(m_refused));
        return false;
    case OwnFile::ReadResult::Status::TooLarge:
        setAside(m_path);
        return false;
    case OwnFile::ReadResult::Status::Read:
        break;
    }
    std::optional<QList<JsonMembers::Member>> members = JsonMembers::split(read.bytes);
    if (!members) {
        setAside(m_path);
        return false;
    }
    // Only what we know is kept of a file larger than settings ever are (the whole file is kept beside it at the
    // next write).
    const bool onlyKnown = read.bytes.size() > kUsualMaxFileSize;
    if (onlyKnown)
        m_keepOriginal = true;
    m_members.reserve(onlyKnown ? 0 : members->size());
    for (JsonMembers::Member& member : *members) {
        // Only the program's own keys are looked up: the others are passed by without even being decoded.
        const QString known = knownKey(member.rawKey);
        if (known.isEmpty()) {
            if (!onlyKnown)
                m_members.append(std::move(member));
            continue;
        }
        // Of a key written twice the last counts, in the place of the first.
        if (const auto it = m_index.constFind(known); it != m_index.cend()) {
            m_members[*it].rawValue = std::move(member.rawValue);
            continue;
        }
        m_index.insert(known, m_members.size());
        m_members.append(std::move(member));
    }
    return true;
}

QJsonValue JsonSettingsStore::value(QStringView name) const
{
    const auto it = m_index.constFind(name.toString());
    if (it == m_index.cend())
        return QJsonValue(QJsonValue::Undefined);
    const QJsonDocument doc = QJsonDocument::fromJson('[' + m_members[*it].rawValue + ']');
    // A value too deeply nested for the parser is at least not one of ours.
    return doc.isArray() ? doc.array().at(0) : QJsonValue(QJsonValue::Null);
}

void JsonSettingsStore::put(QStringView name, QByteArray raw)
{
    const QString key = name.toString();
    if (const auto it = m_index.constFind(key); it != m_index.cend()) {
        m_members[*it].rawValue = std::move(raw);
        return;
    }
    m_index.insert(key, m_members.size());
    m_members.append({JsonMembers::rawText(key), std::move(raw)});
}

bool JsonSettingsStore::open(bool create)
{
    m_open = false;
    m_dirty = false;
    m_openProblem.clear();
    const auto refuse = [this](const QString& where, const QString& why) {
        m_openProblem = where + u": "_s + why;
        return false;
    };
    if (QFileInfo::exists(m_path) && !QFileInfo(m_path).isReadable())
        return refuse(m_path, u"not readable (permission denied)"_s);
    const bool found = readFile();
    if (!found && !create)
        return refuse(m_path, u"does not exist"_s);
    if (!m_refused.isEmpty()) {
        // Read as empty, written nowhere: close() says why.
        m_open = true;
        m_dirty = true;
        return true;
    }
    const QFileInfo info(resolvedPath(m_path));
    const QFileInfo folder(info.absolutePath());
    if (folder.exists() && !folder.isDir())
        return refuse(folder.filePath(), u"not a folder"_s);
    if (!QDir().mkpath(info.absolutePath()))
        return refuse(folder.filePath(), u"the folder cannot be made"_s);
    if (!QFileInfo(info.absolutePath()).isWritable())
        return refuse(folder.filePath(), u"the folder may not be written (permission denied)"_s);
    if (info.exists() && !info.isWritable())
        return refuse(info.filePath(), u"may not be written (permission denied)"_s);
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
    if (!m_refused.isEmpty()) {
        qCWarning(lcSettings, "cannot save settings: %s", qUtf8Printable(m_refused));
        reportSaveFailure(m_refused);
        return false;
    }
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
    if (const QString refused = OwnFile::replaceRefusal(target); !refused.isEmpty()) {
        qCWarning(lcSettings, "cannot save settings: %s", qUtf8Printable(refused));
        reportSaveFailure(refused);
        return false;
    }
    QSaveFile file(target);
    const auto fail = [&](int savedErrno) {
        const QString reason = failureReason(file.error(), savedErrno, file.errorString());
        file.cancelWriting();
        qCWarning(lcSettings, "cannot save settings to %s: %s", qUtf8Printable(target), qUtf8Printable(reason));
        reportSaveFailure(reason);
        return false;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(errno);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // One member a line; each value as it came (a value the program does not know is never re-indented).
    QByteArray bytes = "{";
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        const JsonMembers::Member& member = m_members[i];
        bytes += i == 0 ? "\n    " : ",\n    ";
        bytes += member.rawKey;
        bytes += ": ";
        bytes += member.rawValue;
    }
    bytes += "\n}\n";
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
    const QJsonValue value = this->value(name);
    if (!value.isString()) {
        if (!value.isUndefined())
            m_keepOriginal = true;
        return std::nullopt;
    }
    return value.toString();
}

std::optional<qint32> JsonSettingsStore::readNumber(QStringView name) const
{
    const QJsonValue value = this->value(name);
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
    return m_index.contains(name.toString());
}

bool JsonSettingsStore::writeText(QStringView name, const QString& value)
{
    if (!m_open)
        return false;
    put(name, JsonMembers::rawText(value));
    m_dirty = true;
    return true;
}

bool JsonSettingsStore::writeNumber(QStringView name, qint32 value)
{
    if (!m_open)
        return false;
    put(name, QByteArray::number(value));
    m_dirty = true;
    return true;
}
