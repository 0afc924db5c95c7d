// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/own_file.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// Plain Qt: what is at a path is told by QFileInfo, which opens nothing.
namespace OwnFile {
namespace {
QString kindOf(const QFileInfo& info)
{
    return info.isDir() ? u"a folder"_s : u"a special file"_s;
}
} // namespace

Look look(const QString& path)
{
    const QFileInfo info(path);
    const bool link = info.isSymLink();
    if (!info.exists()) {
        // A link to nothing, or links that lead back to themselves.
        QFileInfo step = info;
        for (int depth = 0; depth < 40 && step.isSymLink(); ++depth)
            step.setFile(step.symLinkTarget());
        if (step.isSymLink())
            return {Kind::Special, true, u"a loop of links"_s};
        return {Kind::Missing, link, {}};
    }
    if (info.isFile())
        return {Kind::Regular, link, {}};
    return {Kind::Special, link, link ? u"a link to "_s + kindOf(info) : kindOf(info)};
}

ReadResult readRegular(const QString& path, qint64 maxBytes, bool)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ReadResult::Status::Failed, {}, path + u": "_s + file.errorString()};
    result.bytes = file.read(maxBytes + 1);
    if (result.bytes.size() > maxBytes)
        return {ReadResult::Status::TooLarge, {}, {}};
    result.status = ReadResult::Status::Read;
    return result;
}

} // namespace OwnFile
