// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/password_vault.h"

#include <QString>

#include <memory>

// The program's keyring access: the keyring plugin is loaded on the first request. Without the plugin no
// keyring can be reached, and the password stays in the settings file, scrambled.
class PluginPasswordVault final : public PasswordVault
{
public:
    // `account` names the password in the keyring: "mailbox" for the mail password, "calendar" for the calendar's.
    explicit PluginPasswordVault(QString account = QStringLiteral("mailbox"));
    ~PluginPasswordVault() override;

    std::optional<QString> readPassword() override;
    void readPasswordLater(QObject* context, ReadDone done) override;
    bool writePassword(const QString& password) override;

private:
    PasswordVault* vault();

    std::unique_ptr<PasswordVault> m_vault;
    bool m_tried = false;
    QString m_account;
};
