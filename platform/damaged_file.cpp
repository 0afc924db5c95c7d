// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/damaged_file.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
// A name counts as taken while the file or any of its companions exists beside it, since
// QFile::rename refuses to move onto an existing name.
bool isTaken(const QString& name, std::span<const QLatin1StringView> companions)
{
    // A link counts even when it points nowhere: renaming over it would lose it.
    if (QFileInfo::exists(name) || QFileInfo(name).isSymLink())
        return true;
    for (QLatin1StringView suffix : companions) {
        if (QFileInfo::exists(name + suffix))
            return true;
    }
    return false;
}
} // namespace

QString damagedName(const QString& path, std::span<const QLatin1StringView> companions)
{
    QString target = path + u".damaged"_s;
    // Example: "notes.db" with companion "-journal". If "notes.db.damaged" is free but
    // "notes.db.damaged-journal" exists, the loop goes on to "notes.db.1.damaged".
    for (int n = 1; isTaken(target, companions); ++n)
        target = path + u'.' + QString::number(n) + u".damaged"_s;
    return target;
}

QString setAsideDamaged(const QString& path, std::span<const QLatin1StringView> companions)
{
    const QString target = damagedName(path, companions);
    // The main file moves first; if that fails, nothing has moved and the result is empty.
    if (!QFile::rename(path, target))
        return {};
    // Companions follow only after the main file has moved, each one only when it exists.
    for (QLatin1StringView suffix : companions) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, target + suffix);
    }
    return target;
}
