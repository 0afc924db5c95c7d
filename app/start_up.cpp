#include "app/start_up.h"

#include "app/error_box.h"
#include "app/remote_copy.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace StartUp {
namespace {
// A copy that starts this very moment holds the lock a little before it takes its name on the bus.
constexpr int kRegisterGraceMs = 2000;
constexpr int kRetryMs = 50;

void say(const QString& text)
{
    std::fputs((u"nudgel: "_s + text + u'\n').toLocal8Bit().constData(), stderr);
}

QList<WindowCommand> orDefault(const QList<WindowCommand>& commands)
{
    return commands.isEmpty() ? QList<WindowCommand>{WindowCommand::Properties} : commands;
}
} // namespace

int handOver(const QList<WindowCommand>& commands, qint64 pid)
{
    const QString copy = u"the running copy (process "_s + QString::number(pid) + u')';
    for (WindowCommand command : orDefault(commands)) {
        RemoteCopy::Reply reply = RemoteCopy::call(CommandLine::methodName(command));
        const QDeadlineTimer grace(kRegisterGraceMs);
        while (reply.outcome == RemoteCopy::Outcome::NotRunning && !grace.hasExpired()) {
            QThread::msleep(kRetryMs);
            reply = RemoteCopy::call(CommandLine::methodName(command));
        }
        switch (reply.outcome) {
        case RemoteCopy::Outcome::Done:
            break;
        case RemoteCopy::Outcome::NoBus:
            say(copy + u" could not be reached: there is no session bus ("_s + reply.text + u')');
            return 0;
        case RemoteCopy::Outcome::NotRunning:
            say(copy + u" could not be reached: it takes no requests on the session bus"_s);
            return 0;
        case RemoteCopy::Outcome::NoAnswer:
            say(copy + u" does not answer"_s);
            return 1;
        case RemoteCopy::Outcome::Failed:
            say(copy + u" refused the request: "_s + reply.text);
            return 1;
        }
    }
    return 0;
}

bool handOverIfAnswered(const QList<WindowCommand>& commands)
{
    const QList<WindowCommand> all = orDefault(commands);
    if (RemoteCopy::call(CommandLine::methodName(all.constFirst())).outcome != RemoteCopy::Outcome::Done)
        return false;
    for (qsizetype i = 1; i < all.size(); ++i)
        RemoteCopy::call(CommandLine::methodName(all[i]));
    return true;
}

void reportBlockedStart(const QString& lockPath, const QString& reason)
{
    const QString text = u"Nudgel! cannot start: the lock file "_s + lockPath + u" is in the way (" + reason +
                         u") and cannot be removed. Remove it, then start the program again."_s;
    say(text);
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && platform != u"offscreen" &&
        platform != u"minimal")
        ErrorBox::show(u"Nudgel!"_s, text);
}
} // namespace StartUp
