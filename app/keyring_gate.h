// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/armed_event.h"
#include "engine/event_action.h"

#include <QTimer>

#include <functional>

class PasswordVault;

// A mail action whose password is still in the keyring: the keyring is asked first, without waiting inside the
// firing, and the action proper starts once it answered. A keyring that is silent for the whole wait ends the
// performance as failed (the engine reports it); a locked or absent one lets the action go on with the password the
// settings hold, and a failure then says the keyring gave none. Either way the next mail action asks it again.
class KeyringGate final : public EventAction
{
    Q_OBJECT
public:
    static constexpr int kWaitMs = 30'000;

    // `action` becomes this one's child; `take` gets the password the keyring gave before `action` starts.
    KeyringGate(PasswordVault& vault, EventAction* action, std::function<void(const QString& password)> take,
                int waitMs = kWaitMs, QObject* parent = nullptr);
    void start(const ArmedEvent& event) override;

private:
    void fail(const QString& why);

    PasswordVault& m_vault;
    EventAction* m_action;
    std::function<void(const QString&)> m_take;
    QTimer m_wait;
    ArmedEvent m_event;
    bool m_answered = false;
    bool m_withoutKeyring = false;
};
