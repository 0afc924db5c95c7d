// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/armed_event.h"
#include "engine/event_action.h"
#include "net/dial_up_guard.h"
#include "net/mail_checker.h"
#include "net/mm_sender.h"
#include "net/time_syncer.h"

class Clock;
class EngineHost;
struct Settings;

// The three event actions that talk to a server, as the event engine starts them: one object for one
// performance. Each reads its settings when it starts, keeps the dial-up guard around its exchange, and ends with
// finished() whatever happened, saying whether it succeeded and what happened in words (the server's reply, why
// it failed); the engine reports a failure to the user.

// "Check mailbox": when messages wait, the event's sound and its line with " New messages:<count>".
class MailCheckAction final : public EventAction
{
    Q_OBJECT
public:
    MailCheckAction(const Settings& settings, EngineHost& host, DialUpLinks& links, QObject* parent = nullptr);
    void start(const ArmedEvent& event) override;

private:
    void done(int count);

    const Settings& m_settings;
    EngineHost& m_host;
    DialUpGuard m_guard;
    MailChecker m_checker;
    ArmedEvent m_event;
};

// "Mail message": the prepared message to its recipient, from the return address.
class MailSendAction final : public EventAction
{
    Q_OBJECT
public:
    MailSendAction(const Settings& settings, const Clock& clock, DialUpLinks& links, QObject* parent = nullptr);
    void start(const ArmedEvent& event) override;

private:
    const Settings& m_settings;
    DialUpGuard m_guard;
    MMSender m_sender;
};

// "Time synchronization": the system clock set from the time server.
class TimeSyncAction final : public EventAction
{
    Q_OBJECT
public:
    TimeSyncAction(const Settings& settings, SystemClockSetter& setter, DialUpLinks& links, QObject* parent = nullptr);
    void start(const ArmedEvent& event) override;

private:
    const Settings& m_settings;
    DialUpGuard m_guard;
    TimeSyncer m_syncer;
};
