// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/network_actions.h"

#include "settings/settings.h"
#include "engine/engine_host.h"
#include "net/trusted_authorities.h"

using namespace Qt::StringLiterals;

namespace {
int timeoutMs(int minutes)
{
    return minutes * 60'000;
}

// The login and time-out both mail servers share, for the server at `host` and `port`.
template <typename Config> Config mailServer(const Settings& settings, const QString& host, int port)
{
    Config config;
    config.host = host;
    config.port = port;
    config.user = settings.User;
    config.password = settings.Pas;
    config.timeoutMs = timeoutMs(settings.Timeout);
    config.caCertificates = extraCertificateAuthorities(settings.CAFile);
    return config;
}
struct Guarded
{
    DialUpGuard& guard;
    const Settings& settings;
};

// The action ends when its client does, with the client's words for the outcome: from the event loop, never
// inside the client's socket signal (see MailCheckAction), and after the dial-up guard.
template <typename Client>
void endWhenDone(EventAction& action, Client& client, void (Client::*done)(bool), Guarded guarded)
{
    QObject::connect(
        &client, done, &action,
        [&action, &client, guarded](bool ok) {
            guarded.guard.after(guarded.settings.BreakRC);
            emit action.finished(ok, client.outcome());
        },
        Qt::QueuedConnection);
}
} // namespace

MailCheckAction::MailCheckAction(const Settings& settings, EngineHost& host, DialUpLinks& links, QObject* parent)
    : EventAction(parent), m_settings(settings), m_host(host), m_guard(links)
{
    // Queued, here and below: the end is handled from the event loop, never inside the socket's own signal, so
    // nothing the program does with it (a window, a sound, the action going) runs while the socket delivers.
    connect(&m_checker, &MailChecker::finished, this, &MailCheckAction::done, Qt::QueuedConnection);
}

void MailCheckAction::start(const ArmedEvent& event)
{
    m_event = event;
    m_guard.before();
    m_checker.check(mailServer<MailboxConfig>(m_settings, m_settings.Server, m_settings.Port));
}

void MailCheckAction::done(int count)
{
    m_guard.after(m_settings.BreakRC);
    if (count > 0) {
        if (m_settings.Sound)
            m_host.PlayEventSound(m_event.CustomSound, m_event.Volume);
        if (m_settings.Show)
            m_host.PostNotification(m_event.Line + u" New messages:"_s + QString::number(count));
    }
    if (count < 0)
        emit finished(false, u"mailbox check failed: "_s + m_checker.problem());
    else
        emit finished(true, count == 1 ? u"1 message waiting"_s : QString::number(count) + u" messages waiting"_s);
}

MailSendAction::MailSendAction(const Settings& settings, const Clock& clock, DialUpLinks& links, QObject* parent)
    : EventAction(parent), m_settings(settings), m_guard(links), m_sender(clock)
{
    endWhenDone(*this, m_sender, &MMSender::finished, {m_guard, m_settings});
}

void MailSendAction::start(const ArmedEvent& event)
{
    auto config = mailServer<SmtpConfig>(m_settings, m_settings.SMTPServer, m_settings.SMTPPort);
    config.heloName = m_settings.User;
    config.returnAddress = m_settings.ReturnAddress;
    m_guard.before();
    m_sender.send(config, MailMessage{event.MailTo, event.MailSubject, event.MailBody});
}

TimeSyncAction::TimeSyncAction(const Settings& settings, SystemClockSetter& setter, DialUpLinks& links, QObject* parent)
    : EventAction(parent), m_settings(settings), m_guard(links), m_syncer(setter)
{
    endWhenDone(*this, m_syncer, &TimeSyncer::finished, {m_guard, m_settings});
}

void TimeSyncAction::start(const ArmedEvent&)
{
    TimeServerConfig config;
    config.host = m_settings.SyncServer;
    config.port = m_settings.SyncPort;
    config.timeoutMs = timeoutMs(m_settings.SyncTimeout);
    m_guard.before();
    m_syncer.sync(config);
}
