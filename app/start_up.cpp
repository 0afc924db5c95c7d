// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/start_up.h"

#include "app/error_box.h"
#include "app/remote_copy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace StartUp {
namespace {
constexpr int kRetryMs = 50;

void say(const QString& text)
{
    std::fputs((u"nudgel: "_s + text + u'\n').toLocal8Bit().constData(), stderr);
}

QList<WindowCommand> orDefault(const QList<WindowCommand>& commands)
{
    return commands.isEmpty() ? QList<WindowCommand>{WindowCommand::Properties} : commands;
}

// What the running copy is asked, in order: the desktop's leave to bring a window forward (the activation token a
// launcher gave this start, used by the running copy's Properties or wizard on Wayland), then the commands.
struct Request
{
    QString method;
    QVariantList arguments;
    bool optional = false; // a copy that does not know it still takes the rest
};

QList<Request> requestsFor(const QList<WindowCommand>& commands)
{
    QList<Request> requests;
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty())
        requests.append({u"SetActivationToken"_s, {token}, true});
    for (WindowCommand command : orDefault(commands))
        requests.append({CommandLine::methodName(command), {}, false});
    return requests;
}
} // namespace

int handOver(const QList<WindowCommand>& commands, qint64 pid)
{
    const QString copy = QString::number(pid);
    // The user is told once when the copy keeps them waiting; the whole hand-over waits as long as one answer may.
    bool told = false;
    QElapsedTimer waited;
    waited.start();
    const auto tell = [&told] {
        if (!std::exchange(told, true))
            RemoteCopy::tellWaiting();
    };
    const QDeadlineTimer deadline(RemoteCopy::kAnswerTimeoutMs);
    for (const Request& request : requestsFor(commands)) {
        RemoteCopy::Reply reply;
        // A copy that starts this very moment holds the lock a little before it takes its name on the bus.
        for (;;) {
            const int patience = int(qMax<qint64>(0, RemoteCopy::kPatienceMs - waited.elapsed()));
            reply = RemoteCopy::call(request.method, request.arguments,
                                     int(qMax<qint64>(deadline.remainingTime(), RemoteCopy::kPatienceMs)),
                                     told ? std::function<void()>() : tell, patience);
            if (reply.outcome != RemoteCopy::Outcome::NotRunning || deadline.hasExpired())
                break;
            if (waited.elapsed() >= RemoteCopy::kPatienceMs)
                tell();
            QThread::msleep(kRetryMs);
        }
        switch (reply.outcome) {
        case RemoteCopy::Outcome::Done:
            break;
        case RemoteCopy::Outcome::NoBus:
            say(QCoreApplication::translate(
                    "StartUp", "the running copy (process %1) could not be reached: there is no session bus (%2)")
                    .arg(copy, reply.text));
            return 0;
        case RemoteCopy::Outcome::NotRunning:
            say(QCoreApplication::translate(
                    "StartUp", "the running copy (process %1) could not be reached: it takes no requests on the "
                               "session bus")
                    .arg(copy));
            return 0;
        case RemoteCopy::Outcome::NoAnswer:
            say(QCoreApplication::translate("StartUp", "the running copy (process %1) does not answer").arg(copy));
            return 1;
        case RemoteCopy::Outcome::Failed:
            if (request.optional)
                break;
            say(QCoreApplication::translate("StartUp", "the running copy (process %1) refused the request: %2")
                    .arg(copy, reply.text));
            return 1;
        }
    }
    return 0;
}

bool handOverIfAnswered(const QList<WindowCommand>& commands)
{
    const QList<Request> requests = requestsFor(commands);
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const RemoteCopy::Outcome outcome = RemoteCopy::call(requests[i].method, requests[i].arguments).outcome;
        // The first request tells whether a copy answers at all; one that refused a request it may not know did.
        const bool answered =
            outcome == RemoteCopy::Outcome::Done || (requests[i].optional && outcome == RemoteCopy::Outcome::Failed);
        if (i == 0 && !answered)
            return false;
    }
    return true;
}

void reportBlockedStart(const QString& lockPath, const QString& reason)
{
    const QString text = QCoreApplication::translate("StartUp", "Nudgel! cannot start: the lock file %1 is in the way "
                                                                "(%2) and cannot be removed. Remove it, then start the "
                                                                "program again.")
                             .arg(lockPath, reason);
    say(text);
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && platform != u"offscreen" &&
        platform != u"minimal")
        ErrorBox::show(u"Nudgel!"_s, text);
}
} // namespace StartUp
