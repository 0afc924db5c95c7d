#pragma once

#include <QtPlugin>

class PasswordVault;

// What the keyring plugin offers: the password in the desktop's keyring.
class PasswordVaultFactory
{
public:
    virtual ~PasswordVaultFactory() = default;
    virtual PasswordVault* createPasswordVault() = 0;
};

#define NudgelPasswordVaultFactory_iid "org.nudgel.PasswordVaultFactory/1"
Q_DECLARE_INTERFACE(PasswordVaultFactory, NudgelPasswordVaultFactory_iid)
