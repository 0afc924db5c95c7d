// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/plugin_password_vault.h"

#include "settings/password_vault_factory.h"
#include "platform/plugin_loader.h"

using namespace Qt::StringLiterals;

PluginPasswordVault::PluginPasswordVault(QString account) : m_account(std::move(account))
{
}
PluginPasswordVault::~PluginPasswordVault() = default;

// Only the first call looks for the plugin. m_tried is set first, so a missing plugin, or a
// factory that returns null, is not looked up again, and later calls get null.
PasswordVault* PluginPasswordVault::vault()
{
    if (!m_tried) {
        m_tried = true;
        if (auto* factory = Plugins::find<PasswordVaultFactory>(u"keyring"_s))
            m_vault.reset(factory->createPasswordVault(m_account));
    }
    return m_vault.get();
}

std::optional<QString> PluginPasswordVault::readPassword()
{
    PasswordVault* real = vault();
    // No keyring counts as no password.
    return real ? real->readPassword() : std::nullopt;
}

void PluginPasswordVault::readPasswordLater(QObject* context, ReadDone done)
{
    if (PasswordVault* real = vault()) {
        real->readPasswordLater(context, std::move(done));
        return;
    }
    // The call is queued, so `done` runs after this returns, even without a keyring.
    QMetaObject::invokeMethod(
        context, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
}

bool PluginPasswordVault::writePassword(const QString& password)
{
    PasswordVault* real = vault();
    // This is false without a keyring, and the password then goes scrambled into the settings
    // file.
    return real && real->writePassword(password);
}
