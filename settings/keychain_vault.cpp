// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/keychain_vault.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
const QString kService = u"Nudgel"_s;
constexpr int kWaitMs = 3000;

// Runs a job and waits for it, with a bound. Returns false on a time-out.
bool runJob(QKeychain::Job& job)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    if (!finished) {
        timer.start(kWaitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return finished;
}
} // namespace

std::optional<QString> KeychainVault::readPassword()
{
    if (m_silent)
        return std::nullopt;
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(m_account);
    std::optional<QString> result;
    if (runJob(*job)) {
        if (job->error() == QKeychain::NoError)
            result = job->textData();
        else if (job->error() == QKeychain::EntryNotFound)
            result = QString();
        job->deleteLater();
    } else {
        // It may still finish later; it removes itself then.
        job->setAutoDelete(true);
        m_silent = true;
    }
    m_known = result;
    return result;
}

void KeychainVault::readPasswordLater(QObject* context, ReadDone done)
{
    // Asked every time, also after an earlier request timed out: the keyring may have been unlocked since.
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(m_account);
    job->setAutoDelete(true);
    QObject::connect(
        job, &QKeychain::Job::finished, context,
        [this, job, done = std::move(done)] {
            std::optional<QString> result;
            if (job->error() == QKeychain::NoError)
                result = job->textData();
            else if (job->error() == QKeychain::EntryNotFound)
                result = QString();
            if (result) {
                m_known = result;
                m_silent = false;
            }
            done(result);
        },
        Qt::QueuedConnection);
    job->start();
}

bool KeychainVault::writePassword(const QString& password)
{
    if (m_known && *m_known == password)
        return true;
    if (m_silent)
        return false;
    QKeychain::Job* job = nullptr;
    if (password.isEmpty()) {
        auto* remove = new QKeychain::DeletePasswordJob(kService);
        remove->setKey(m_account);
        job = remove;
    } else {
        auto* write = new QKeychain::WritePasswordJob(kService);
        write->setKey(m_account);
        write->setTextData(password);
        job = write;
    }
    const bool finished = runJob(*job);
    const bool ok = finished && (job->error() == QKeychain::NoError ||
                                 (password.isEmpty() && job->error() == QKeychain::EntryNotFound));
    if (finished) {
        job->deleteLater();
    } else {
        job->setAutoDelete(true);
        m_silent = true;
    }
    m_known = ok ? std::optional<QString>(password) : std::nullopt;
    return ok;
}
