// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/keyring_gate.h"

#include "settings/password_vault.h"

using namespace Qt::StringLiterals;

KeyringGate::KeyringGate(PasswordVault& vault, EventAction* action, std::function<void(const QString&)> take,
                         int waitMs, QObject* parent)
    : EventAction(parent), m_vault(vault), m_action(action), m_take(std::move(take))
{
    m_action->setParent(this);
    connect(m_action, &EventAction::finished, this, [this](bool ok, const QString& text) {
        // A server that wanted the password it could not be given is told with the reason the password was missing.
        emit finished(ok, ok || !m_withoutKeyring ? text
                                                  : text + u" (the mail password could not be read: the keyring is "
                                                           "locked or not there)"_s);
    });
    m_wait.setSingleShot(true);
    m_wait.setInterval(waitMs);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        fail(tr("the keyring did not answer within %1 s: the mail password could not be read")
                 .arg((m_wait.interval() + 999) / 1000));
    });
}

void KeyringGate::start(const ArmedEvent& event)
{
    m_event = event;
    m_wait.start();
    m_vault.readPasswordLater(this, [this](const std::optional<QString>& password) {
        if (std::exchange(m_answered, true))
            return; // too late: the performance has ended
        m_wait.stop();
        // Without a keyring the password is the one the settings hold (none, for a server that wants no login);
        // the keyring is asked again next time.
        m_withoutKeyring = !password;
        if (password)
            m_take(*password);
        m_action->start(m_event);
    });
}

void KeyringGate::fail(const QString& why)
{
    m_answered = true;
    emit finished(false, why);
}
