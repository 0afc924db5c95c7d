// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems without a Linux desktop: everything, programs included, goes to the desktop's own handler.
#include "platform/opener.h"
#include "platform/shell_words.h"
#include "platform/spawn.h"
#include "platform/web_address.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
class DesktopOpener final : public Opener
{
public:
    bool open(const QString& target, const QString& params) override
    {
        if (target.isEmpty())
            return false;
        const std::optional<QStringList> args = splitShellWords(params);
        if (!args)
            return false;
        const QFileInfo info(target);
        // A program with its parameters as separate arguments, never through a shell.
        if (info.isFile() && info.isExecutable())
            return spawnDetached(info.absoluteFilePath(), *args, QDir::homePath());
        if (info.exists())
            return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
        if (hasUrlScheme(target)) {
            const QUrl url(target, QUrl::StrictMode);
            return url.isValid() && QDesktopServices::openUrl(url);
        }
        return false;
    }

    bool hasBrowser() const override { return true; }

    bool openUrl(const QString& address) override
    {
        const std::optional<QUrl> url = webAddress(address);
        return url && QDesktopServices::openUrl(*url);
    }
};
} // namespace

std::unique_ptr<Opener> createOpener()
{
    return std::make_unique<DesktopOpener>();
}
