// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/spawn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

using namespace Qt::StringLiterals;

namespace {
QString endText(int status)
{
    if (WIFEXITED(status))
        return u"exit code "_s + QString::number(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const char* name = ::strsignal(signal);
        return u"ended by signal "_s + QString::number(signal) +
               (name ? u" ("_s + QString::fromLocal8Bit(name) + u')' : QString());
    }
    return u"ended"_s;
}

// Waits for the child's end without blocking: a pidfd becomes readable when the process ends. Until `watchMs` has
// passed, `ended` is told how it ended.
void reapWhenDone(pid_t pid, int watchMs, SpawnEnd ended)
{
#ifdef SYS_pidfd_open
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        QElapsedTimer since;
        since.start();
        QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                         [notifier, fd, pid, watchMs, since, ended = std::move(ended)] {
                             int status = 0;
                             const bool reaped = ::waitpid(pid, &status, WNOHANG) == pid;
                             notifier->setEnabled(false);
                             notifier->deleteLater();
                             ::close(fd);
                             if (reaped && ended && since.elapsed() <= watchMs) {
                                 const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
                                 // Told from the event loop, not inside the notifier's signal.
                                 QMetaObject::invokeMethod(
                                     QCoreApplication::instance(),
                                     [ended, ok, text = endText(status)] { ended(ok, text); }, Qt::QueuedConnection);
                             }
                         });
        return;
    }
#endif
    // No pidfd (an old kernel): a child that is done by now is reaped; a later one stays until this ends.
    ::waitpid(pid, nullptr, WNOHANG);
}
} // namespace

Spawned spawnWatched(const QString& program, const QStringList& arguments, const QString& folder, int watchMs,
                     SpawnEnd ended)
{
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> encoded;
    encoded.reserve(arguments.size() + 1);
    encoded.push_back(path);
    for (const QString& argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : encoded)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A session of its own, no signal blocked and every signal at its default, as a program started by the
    // desktop would have.
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;
#endif
    posix_spawnattr_setflags(&attr, flags);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray cwd = QFile::encodeName(folder);
    if (!cwd.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, cwd.constData());
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.constData(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (error != 0)
        return {0, QString::fromLocal8Bit(::strerror(error))};
    reapWhenDone(pid, watchMs, std::move(ended));
    return {pid, {}};
}

bool spawnDetached(const QString& program, const QStringList& arguments, const QString& folder)
{
    return spawnWatched(program, arguments, folder, 0, {}).started();
}
