// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/opener_xdg.h"

#include "platform/shell_words.h"
#include "platform/spawn.h"
#include "platform/web_address.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
QString xdgOpen()
{
    return QStandardPaths::findExecutable(u"xdg-open"_s);
}

// Started programs run in the user's home folder, not in whatever folder this program was started from.
Spawned start(const QString& program, const QStringList& args, int watchMs = 0, SpawnEnd ended = {})
{
    return spawnWatched(program, args, QDir::homePath(), watchMs, std::move(ended));
}

Spawned startXdgOpen(const QString& what, int watchMs = 0, SpawnEnd ended = {})
{
    const QString tool = xdgOpen();
    if (tool.isEmpty())
        return {0, u"no program to open it with (xdg-open is not installed)"_s};
    return start(tool, {what}, watchMs, std::move(ended));
}
} // namespace

bool XdgOpener::open(const QString& target, const QString& params)
{
    return launch(target, params, {}).started();
}

Spawned XdgOpener::launch(const QString& target, const QString& params, SpawnEnd ended)
{
    if (target.isEmpty())
        return {0, u"no program or file is named"_s};
    const std::optional<QStringList> args = splitShellWords(params);
    if (!args)
        return {0, u"the parameters are not well formed (a quote is left open)"_s};
    const QFileInfo info(target);
    if (info.isFile() && info.isExecutable())
        return start(info.absoluteFilePath(), *args, kWatchMs, std::move(ended));
    if (!info.exists() && !target.contains(u'/')) {
        // A bare program name, found on the search path like a shell would, but started without one.
        const QString program = QStandardPaths::findExecutable(target);
        if (!program.isEmpty())
            return start(program, *args, kWatchMs, std::move(ended));
    }
    // A document: the absolute path keeps a name like "-x" from reading as an option. What xdg-open's end says is
    // whether a program took it.
    if (info.exists())
        return startXdgOpen(info.absoluteFilePath(), kWatchMs, std::move(ended));
    if (hasUrlScheme(target)) {
        const QUrl url(target, QUrl::StrictMode);
        if (!url.isValid())
            return {0, u"not a valid address"_s};
        return startXdgOpen(url.toString(QUrl::FullyEncoded), kWatchMs, std::move(ended));
    }
    return {0, u"no such file or program"_s};
}

bool XdgOpener::hasBrowser() const
{
    return !xdgOpen().isEmpty();
}

bool XdgOpener::openUrl(const QString& address)
{
    const std::optional<QUrl> url = webAddress(address);
    return url && startXdgOpen(url->toString(QUrl::FullyEncoded)).started();
}

std::unique_ptr<Opener> createOpener()
{
    return std::make_unique<XdgOpener>();
}
