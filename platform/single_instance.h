// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Makes sure only one copy of the program runs for a user. The lock lives in the per-user runtime folder;
// the lock of a copy that crashed is recognised as stale and taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& name);
    // A lock at an explicit path (tests).
    static std::unique_ptr<SingleInstance> atPath(const QString& path);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the lock (false when another copy holds it or it cannot be made).
    bool tryAcquire();
    QString lockPath() const { return m_path; }

    // Who holds a lock that could not be taken: a running copy of this program, or nobody who counts (an empty
    // or garbled file, a folder, a lock made on another machine, by another user or program, or by a copy that
    // has ended). `reason` says which, for the user.
    struct Holder
    {
        bool runningCopy = false;
        qint64 pid = 0;
        QString reason;
    };
    Holder holder() const;
    // Removes a lock that no running copy holds and takes it; false when it cannot be removed or taken.
    bool takeOver();

private:
    SingleInstance() = default;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
