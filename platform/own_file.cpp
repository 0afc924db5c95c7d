// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/own_file.h"

using namespace Qt::StringLiterals;

namespace OwnFile {

QString refusal(const QString& path, const Look& look)
{
    return path + u" is "_s + look.what + u", not a regular file: it is left as it is"_s;
}

QString replaceRefusal(const QString& path)
{
    // An Inaccessible path gives the system's reason and a Special one gives the refusal. Missing
    // and Regular both give an empty string, which lets the save go ahead.
    const Look found = look(path);
    if (found.kind == Kind::Inaccessible)
        return path + u": "_s + found.what;
    return found.kind == Kind::Special ? refusal(path, found) : QString();
}

ReadResult read(const QString& path, qint64 maxBytes)
{
    // Missing comes back as a default ReadResult with no problem. Only Regular reaches the
    // system-specific readRegular, which is told whether the path was a link so its refusal can
    // say so.
    const Look found = look(path);
    switch (found.kind) {
    case Kind::Missing:
        return {};
    case Kind::Inaccessible:
        return {ReadResult::Status::Failed, {}, path + u": "_s + found.what};
    case Kind::Special:
        return {ReadResult::Status::Refused, {}, refusal(path, found)};
    case Kind::Regular:
        break;
    }
    return readRegular(path, maxBytes, found.link);
}

} // namespace OwnFile
