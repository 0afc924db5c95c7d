#include "platform/opener_xdg.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
QString xdgOpen()
{
    return QStandardPaths::findExecutable(u"xdg-open"_s);
}

void startXdgOpen(const QString& what)
{
    const QString tool = xdgOpen();
    if (!tool.isEmpty())
        QProcess::startDetached(tool, {what});
}
} // namespace

void XdgOpener::open(const QString& target, const QString& params)
{
    if (target.isEmpty())
        return;
    const QFileInfo info(target);
    const QStringList args = QProcess::splitCommand(params);
    if (info.isFile() && info.isExecutable()) {
        QProcess::startDetached(info.absoluteFilePath(), args);
        return;
    }
    if (!info.exists() && !target.contains(u'/')) {
        // A bare program name, found on the search path like a shell would, but started without one.
        const QString program = QStandardPaths::findExecutable(target);
        if (!program.isEmpty()) {
            QProcess::startDetached(program, args);
            return;
        }
    }
    // A document (or an address): the absolute path keeps a name like "-x" from reading as an option.
    startXdgOpen(info.exists() ? info.absoluteFilePath() : QUrl::fromUserInput(target).toString());
}

bool XdgOpener::hasBrowser() const
{
    return !xdgOpen().isEmpty();
}

void XdgOpener::openUrl(const QString& address)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (url.isValid())
        startXdgOpen(url.toString());
}

std::unique_ptr<Opener> createOpener()
{
    return std::make_unique<XdgOpener>();
}
