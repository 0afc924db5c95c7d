// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

// A safer home for the mail password than the settings file: the desktop's keyring.
class PasswordVault
{
public:
    virtual ~PasswordVault() = default;
    // The stored password ("" when none is stored), or nothing when no keyring can be reached.
    virtual std::optional<QString> readPassword() = 0;
    // The same without waiting for the keyring: `done` gets the answer from the event loop, never before this
    // returns, and only while `context` lives. A keyring that never answers never calls it: the caller bounds the
    // wait. A vault that cannot ask without waiting answers with readPassword() from the event loop.
    using ReadDone = std::function<void(const std::optional<QString>& password)>;
    virtual void readPasswordLater(QObject* context, ReadDone done)
    {
        QMetaObject::invokeMethod(
            context, [this, done = std::move(done)] { done(readPassword()); }, Qt::QueuedConnection);
    }
    // Stores the password (an empty one removes it). False when no keyring can be reached.
    virtual bool writePassword(const QString& password) = 0;
};
