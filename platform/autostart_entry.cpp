// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/autostart_entry.h"
#include "platform/log.h"

#include "platform/own_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
// An entry is a few hundred bytes; anything far larger is not ours and is not read whole.
constexpr qint64 kMaxEntrySize = 64 * 1024;

// The value of `key` in the [Desktop Entry] group, or a null string.
QString entryValue(const QString& path, QStringView key)
{
    const OwnFile::ReadResult file = OwnFile::read(path, kMaxEntrySize);
    if (file.status != OwnFile::ReadResult::Status::Read)
        return {};
    const QString text = QString::fromUtf8(file.bytes);
    bool inMainGroup = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (inMainGroup && eq > 0 && line.first(eq).trimmed() == key)
            return line.sliced(eq + 1).trimmed().toString();
    }
    return {};
}

// Undoes the field-code escape, the string escapes of a desktop entry value and then the quoting of one Exec
// argument.
QString unquoteExec(QString value)
{
    value.replace(u"%%"_s, u"%"_s);
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar c = value[++i];
            unescaped += c == u's' ? u' ' : c == u'n' ? u'\n' : c == u't' ? u'\t' : c == u'r' ? u'\r' : c;
        } else {
            unescaped += value[i];
        }
    }
    if (unescaped.size() < 2 || !unescaped.startsWith(u'"'))
        return unescaped.section(u' ', 0, 0);
    QString out;
    for (qsizetype i = 1; i < unescaped.size() && unescaped[i] != u'"'; ++i) {
        if (unescaped[i] == u'\\' && i + 1 < unescaped.size())
            ++i;
        out += unescaped[i];
    }
    return out;
}
} // namespace

AutostartEntry::AutostartEntry(QString path) : m_path(std::move(path))
{
}

QString AutostartEntry::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart/nudgel.desktop"_s;
}

AutostartEntry::State AutostartEntry::state() const
{
    if (OwnFile::look(m_path).kind != OwnFile::Kind::Regular)
        return State::Absent;
    if (entryValue(m_path, u"Hidden").compare(u"true", Qt::CaseInsensitive) == 0 ||
        entryValue(m_path, u"X-GNOME-Autostart-enabled").compare(u"false", Qt::CaseInsensitive) == 0)
        return State::DisabledByUser;
    return State::Enabled;
}

QString AutostartEntry::program() const
{
    return unquoteExec(entryValue(m_path, u"Exec"));
}

QString AutostartEntry::execArgument(const QString& program)
{
    // Inside double quotes the characters ", `, $ and \ take a backslash; then every backslash of the whole
    // value is doubled, as the string rules of the file ask.
    static const QString reserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
    const bool needsQuotes = std::any_of(program.begin(), program.end(), [](QChar c) { return reserved.contains(c); });
    QString arg = program;
    if (needsQuotes) {
        arg.clear();
        for (QChar c : program) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                arg += u'\\';
            arg += c;
        }
        arg = u'"' + arg + u'"';
    }
    arg.replace(u'\\', u"\\\\"_s);
    // A percent sign would be read as a field code.
    arg.replace(u'%', u"%%"_s);
    return arg;
}

bool AutostartEntry::write(const QString& program) const
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    const OwnFile::Look found = OwnFile::look(m_path);
    if (found.kind == OwnFile::Kind::Special || found.kind == OwnFile::Kind::Inaccessible ||
        (found.link && found.kind != OwnFile::Kind::Regular)) {
        qCWarning(lcPlatform, "the autostart entry cannot be written: %s",
                  qPrintable(found.kind == OwnFile::Kind::Regular || found.kind == OwnFile::Kind::Missing
                                 ? m_path + u" is a link to nothing, not a regular file: it is left as it is"_s
                                 : OwnFile::refusal(m_path, found)));
        return false;
    }
    // A link may lead to another program's entry: the link itself is replaced by our own file, and nothing is
    // written through it.
    if (found.link && !QFile::remove(m_path))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString text = u"[Desktop Entry]\n"
                         u"Type=Application\n"
                         u"Name=Nudgel!\n"
                         u"Comment=Reminders and timed actions from the notification area\n"
                         u"Exec="_s +
                         execArgument(program) +
                         u"\n"
                         u"Icon=nudgel\n"
                         u"Terminal=false\n"
                         u"X-GNOME-Autostart-enabled=true\n"_s;
    file.write(text.toUtf8());
    return file.commit();
}

bool AutostartEntry::remove() const
{
    const OwnFile::Look found = OwnFile::look(m_path);
    if (found.kind == OwnFile::Kind::Missing && !found.link)
        return true;
    // Only an entry (or a link to one) is removed; anything else there is not ours.
    return found.kind == OwnFile::Kind::Regular && QFile::remove(m_path);
}
