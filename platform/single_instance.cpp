// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/single_instance.h"

#include "platform/own_file.h"
#include "platform/process_info.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace {
std::unique_ptr<QLockFile> makeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // A running copy may hold the lock for weeks; only a dead owner makes it stale.
    lock->setStaleLockTime(0);
    return lock;
}

// Why the lock's place holds something that is not a lock file of ours (a pipe would hang the reading of it, and
// a device, a folder or a link is nobody's lock to remove); empty when it holds nothing or a regular file.
QString notALockFile(const QString& path)
{
    const OwnFile::Look found = OwnFile::look(path);
    if (found.kind == OwnFile::Kind::Inaccessible)
        return found.what;
    if (found.kind == OwnFile::Kind::Special)
        return u"it is "_s + found.what + u", not a regular file"_s;
    if (found.link)
        return u"it is a symbolic link, not a regular file"_s;
    return {};
}
} // namespace

SingleInstance::SingleInstance(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_path = folder + u'/' + name + u".lock";
    m_lock = makeLock(m_path);
}

std::unique_ptr<SingleInstance> SingleInstance::atPath(const QString& path)
{
    std::unique_ptr<SingleInstance> instance(new SingleInstance);
    instance->m_path = path;
    instance->m_lock = makeLock(path);
    return instance;
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return notALockFile(m_path).isEmpty() && m_lock->tryLock(0);
}

SingleInstance::Holder SingleInstance::holder() const
{
    Holder h;
    if (h.reason = notALockFile(m_path); !h.reason.isEmpty())
        return h;
    const QFileInfo file(m_path);
    if (file.exists() && file.ownerId() != static_cast<uint>(ProcessInfo::ownUser())) {
        h.reason = u"it belongs to another user"_s;
        return h;
    }
    QString host;
    QString app;
    if (!m_lock->getLockInfo(&h.pid, &host, &app)) {
        // A copy that starts this very moment has made the file but not yet written into it.
        h.runningCopy = file.exists() && qAbs(file.lastModified().secsTo(QDateTime::currentDateTime())) < 2;
        h.reason = h.runningCopy ? u"a copy is starting"_s : u"it does not name a running program"_s;
        return h;
    }
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        h.reason = u"it was made on another machine ("_s + host + u')';
        return h;
    }
    if (!ProcessInfo::runs(h.pid)) {
        h.reason = u"the program that made it has ended"_s;
        return h;
    }
    if (ProcessInfo::owner(h.pid) != ProcessInfo::ownUser()) {
        h.reason = u"it is held by another user's program"_s;
        return h;
    }
    const QString program = ProcessInfo::program(h.pid);
    if (!program.isEmpty() && QFileInfo(program).fileName() != QFileInfo(ProcessInfo::ownProgram()).fileName()) {
        h.reason = u"it is held by another program ("_s + program + u')';
        return h;
    }
    h.runningCopy = true;
    h.reason = u"a running copy holds it"_s;
    return h;
}

bool SingleInstance::takeOver()
{
    // Only a regular file is ever removed: anything else is left for the user.
    if (holder().runningCopy || !notALockFile(m_path).isEmpty())
        return false;
    return QFile::remove(m_path) && tryAcquire();
}
