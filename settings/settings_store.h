// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

#include <functional>
#include <optional>

// The persistent place of the settings: named values that are either texts or 32-bit numbers.
// It is opened for one load or save at a time and closed right after.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // Opens the store. With `create`, a missing store is made; without, a missing store fails to open.
    // False when the store cannot be opened (or made) for reading and writing.
    virtual bool open(bool create) = 0;
    // Ends one load or save; what was written becomes durable here. False when that failed.
    virtual bool close() = 0;

    // The value, or nothing when it is missing or stored as another type.
    virtual std::optional<QString> readText(QStringView name) const = 0;
    virtual std::optional<qint32> readNumber(QStringView name) const = 0;

    // False when the value could not be written (the store is not open).
    virtual bool writeText(QStringView name, const QString& value) = 0;
    virtual bool writeNumber(QStringView name, qint32 value) = 0;

    // Whether the store holds a value of that name at all, of whatever type.
    virtual bool contains(QStringView name) const = 0;

    // Why the last open() failed, naming the store's place ("/home/me/.config/nudgel: not a folder"); empty
    // where the store cannot tell.
    virtual QString openProblem() const { return {}; }

    // Told, with a short reason ("disk full"), when what was written could not be made durable; the store's
    // previous contents are then still in place.
    using FailureHandler = std::function<void(const QString& reason)>;
    void setSaveFailureHandler(FailureHandler handler) { m_onSaveFailure = std::move(handler); }

protected:
    void reportSaveFailure(const QString& reason) const
    {
        if (m_onSaveFailure)
            m_onSaveFailure(reason);
    }

private:
    FailureHandler m_onSaveFailure;
};
