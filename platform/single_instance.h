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
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the lock (false when another copy holds it or it cannot be made).
    bool tryAcquire();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
