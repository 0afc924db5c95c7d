#include "settings/plugin_password_vault.h"

#include "settings/password_vault_factory.h"
#include "platform/plugin_loader.h"

using namespace Qt::StringLiterals;

PluginPasswordVault::PluginPasswordVault() = default;
PluginPasswordVault::~PluginPasswordVault() = default;

PasswordVault* PluginPasswordVault::vault()
{
    if (!m_tried) {
        m_tried = true;
        if (auto* factory = Plugins::find<PasswordVaultFactory>(u"keyring"_s))
            m_vault.reset(factory->createPasswordVault());
    }
    return m_vault.get();
}

std::optional<QString> PluginPasswordVault::readPassword()
{
    PasswordVault* real = vault();
    return real ? real->readPassword() : std::nullopt;
}

bool PluginPasswordVault::writePassword(const QString& password)
{
    PasswordVault* real = vault();
    return real && real->writePassword(password);
}
