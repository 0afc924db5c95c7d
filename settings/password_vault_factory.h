// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QtPlugin>

class PasswordVault;
class QString;

// What the keyring plugin offers: a password in the desktop's keyring, one per account ("mailbox", "calendar").
class PasswordVaultFactory
{
public:
    virtual ~PasswordVaultFactory() = default;
    virtual PasswordVault* createPasswordVault(const QString& account) = 0;
};

#define NudgelPasswordVaultFactory_iid "org.nudgel.PasswordVaultFactory/2"
Q_DECLARE_INTERFACE(PasswordVaultFactory, NudgelPasswordVaultFactory_iid)
