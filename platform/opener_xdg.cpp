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
bool start(const QString& program, const QStringList& args)
{
    return spawnDetached(program, args, QDir::homePath());
}

bool startXdgOpen(const QString& what)
{
    const QString tool = xdgOpen();
    return !tool.isEmpty() && start(tool, {what});
}
} // namespace

bool XdgOpener::open(const QString& target, const QString& params)
{
    if (target.isEmpty())
        return false;
    const std::optional<QStringList> args = splitShellWords(params);
    if (!args)
        return false;
    const QFileInfo info(target);
    if (info.isFile() && info.isExecutable())
        return start(info.absoluteFilePath(), *args);
    if (!info.exists() && !target.contains(u'/')) {
        // A bare program name, found on the search path like a shell would, but started without one.
        const QString program = QStandardPaths::findExecutable(target);
        if (!program.isEmpty())
            return start(program, *args);
    }
    // A document: the absolute path keeps a name like "-x" from reading as an option.
    if (info.exists())
        return startXdgOpen(info.absoluteFilePath());
    if (hasUrlScheme(target)) {
        const QUrl url(target, QUrl::StrictMode);
        return url.isValid() && startXdgOpen(url.toString(QUrl::FullyEncoded));
    }
    return false;
}

bool XdgOpener::hasBrowser() const
{
    return !xdgOpen().isEmpty();
}

bool XdgOpener::openUrl(const QString& address)
{
    const std::optional<QUrl> url = webAddress(address);
    return url && startXdgOpen(url->toString(QUrl::FullyEncoded));
}

std::unique_ptr<Opener> createOpener()
{
    return std::make_unique<XdgOpener>();
}
