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
} // namespace

MailCheckAction::MailCheckAction(const Settings& settings, EngineHost& host, DialUpLinks& links, QObject* parent)
    : EventAction(parent), m_settings(settings), m_host(host), m_guard(links)
{
    connect(&m_checker, &MailChecker::finished, this, &MailCheckAction::done);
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
            m_host.PlayEventSound(m_event.CustomSound);
        if (m_settings.Show)
            m_host.PostNotification(m_event.Line + u" New messages:"_s + QString::number(count));
    }
    emit finished();
}

MailSendAction::MailSendAction(const Settings& settings, const Clock& clock, DialUpLinks& links, QObject* parent)
    : EventAction(parent), m_settings(settings), m_guard(links), m_sender(clock)
{
    connect(&m_sender, &MMSender::finished, this, [this] {
        m_guard.after(m_settings.BreakRC);
        emit finished();
    });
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
    connect(&m_syncer, &TimeSyncer::finished, this, [this] {
        m_guard.after(m_settings.BreakRC);
        emit finished();
    });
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
