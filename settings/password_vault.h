#pragma once

#include <QString>

#include <optional>

// A safer home for the mail password than the settings file: the desktop's keyring.
class PasswordVault
{
public:
    virtual ~PasswordVault() = default;
    // The stored password ("" when none is stored), or nothing when no keyring can be reached.
    virtual std::optional<QString> readPassword() = 0;
    // Stores the password (an empty one removes it). False when no keyring can be reached.
    virtual bool writePassword(const QString& password) = 0;
};
