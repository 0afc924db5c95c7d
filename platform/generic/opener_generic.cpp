// Systems without a Linux desktop: everything, programs included, goes to the desktop's own handler.
#include "platform/opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
class DesktopOpener final : public Opener
{
public:
    void open(const QString& target, const QString& params) override
    {
        if (target.isEmpty())
            return;
        const QFileInfo info(target);
        if (info.isFile() && info.isExecutable()) {
            // A program with its parameters as separate arguments, never through a shell.
            QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(params));
            return;
        }
        QDesktopServices::openUrl(info.exists() ? QUrl::fromLocalFile(info.absoluteFilePath())
                                                : QUrl::fromUserInput(target));
    }

    bool hasBrowser() const override { return true; }

    void openUrl(const QString& address) override
    {
        const QUrl url = QUrl::fromUserInput(address);
        if (url.isValid())
            QDesktopServices::openUrl(url);
    }
};
} // namespace

std::unique_ptr<Opener> createOpener()
{
    return std::make_unique<DesktopOpener>();
}
