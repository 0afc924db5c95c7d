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
} // namespace

MailCheckAction::MailCheckAction(const Settings& settings, EngineHost& host, DialUpLinks& links, QObject* parent)
    : EventAction(parent), m_settings(settings), m_host(host), m_guard(links)
{
    connect(&m_checker, &MailChecker::finished, this, &MailCheckAction::done);
}

void MailCheckAction::start(const ArmedEvent& event)
{
    m_event = event;
    MailboxConfig config;
    config.host = m_settings.Server;
    config.port = m_settings.Port;
    config.user = m_settings.User;
    config.password = m_settings.Pas;
    config.timeoutMs = timeoutMs(m_settings.Timeout);
    config.caCertificates = extraCertificateAuthorities(m_settings.CAFile);
    m_guard.before();
    m_checker.check(config);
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

MailSendAction::MailSendAction(const Settings& settings, DialUpLinks& links, QObject* parent)
    : EventAction(parent), m_settings(settings), m_guard(links)
{
    connect(&m_sender, &MMSender::finished, this, [this] {
        m_guard.after(m_settings.BreakRC);
        emit finished();
    });
}

void MailSendAction::start(const ArmedEvent& event)
{
    SmtpConfig config;
    config.host = m_settings.SMTPServer;
    config.port = m_settings.SMTPPort;
    config.heloName = m_settings.User;
    config.user = m_settings.User;
    config.password = m_settings.Pas;
    config.returnAddress = m_settings.ReturnAddress;
    config.timeoutMs = timeoutMs(m_settings.Timeout);
    config.caCertificates = extraCertificateAuthorities(m_settings.CAFile);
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
