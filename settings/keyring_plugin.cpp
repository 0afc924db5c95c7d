// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The keyring plugin: QtKeychain and the keyring's libraries come into the program when the mail password is
// first needed.
#include "settings/keychain_vault.h"
#include "settings/password_vault_factory.h"

#include <QObject>

class KeyringPlugin final : public QObject, public PasswordVaultFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NudgelPasswordVaultFactory_iid)
    Q_INTERFACES(PasswordVaultFactory)
public:
    PasswordVault* createPasswordVault(const QString& account) override { return new KeychainVault(account); }
};

#include "keyring_plugin.moc"
