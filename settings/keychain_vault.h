// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/password_vault.h"

// The password in the system keyring (Secret Service, KWallet, ...) through QtKeychain. Each request waits at
// most a few seconds, so a keyring that never answers cannot freeze the program.
class KeychainVault final : public PasswordVault
{
public:
    explicit KeychainVault(QString account) : m_account(std::move(account)) {}

    std::optional<QString> readPassword() override;
    void readPasswordLater(QObject* context, ReadDone done) override;
    bool writePassword(const QString& password) override;

private:
    QString m_account;
    std::optional<QString> m_known; // what the keyring holds, as far as we know, to spare needless writes
    // A keyring that let a request time out is not asked again in this run: every save would wait for it.
    bool m_silent = false;
};
