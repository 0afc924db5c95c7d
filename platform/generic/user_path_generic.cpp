// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/user_path.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// Plain Qt knows no pipes or devices: only regular files are read, and nothing is written through.
namespace UserPath {

// Looks without opening anything. A path that does not exist gives the default Look, a regular
// file gives Regular, and anything else gives Other with a word for what is there.
Look look(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.isFile())
        return {Kind::Regular, {}};
    return {Kind::Other, info.isDir() ? u"a folder"_s : u"not a regular file"_s};
}

// The int and function parameters are unused here, and the file is read in one call.
ReadResult read(const QString& path, qint64 maxBytes, int, const std::function<bool()>&)
{
    const Look found = look(path);
    // A missing path goes on to the open below, whose failure message is then returned.
    if (found.kind == Kind::Other)
        return {{}, path + u" is "_s + found.what + u": nothing is read from it"_s};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, path + u": "_s + file.errorString()};
    // Reading one byte past maxBytes tells a file of exactly maxBytes, which is kept, from a
    // larger one, which is refused with no bytes. With maxBytes 5 MB, the message is "more than 5
    // MB".
    ReadResult result{file.read(maxBytes + 1), {}};
    if (result.bytes.size() > maxBytes)
        return {{}, path + u": more than %1 MB"_s.arg(maxBytes / (1024 * 1024))};
    return result;
}

// Every stream call below fails or does nothing: writing returns a message, and a pipe comes back
// as -1, -1 with a reason.
QString writeThrough(const QString&, const QByteArray&, int, const std::function<bool()>&)
{
    return u"it is not a regular file"_s;
}

QString writeToStream(int, const QByteArray&, int, const std::function<bool()>&)
{
    return u"streams are not written on this system"_s;
}

Pipe openPipe()
{
    return {-1, -1, u"no pipes on this system"_s};
}

int duplicate(int)
{
    return -1;
}

void closeStream(int)
{
}

QByteArray readAvailable(int, bool& ended)
{
    // Reports the end at once with no bytes, so a loop that reads until `ended` stops after its
    // first call.
    ended = true;
    return {};
}

} // namespace UserPath
