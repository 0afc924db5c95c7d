#include "net/mail_checker.h"

#include "net/line_channel.h"
#include "net/protocol_text.h"

using namespace Qt::StringLiterals;

namespace {
// Far more capabilities than any server lists; a longer list is a flood.
constexpr int kMaxCapabilityLines = 100;

bool isOk(const QByteArray& line)
{
    return line.startsWith("+OK") && (line.size() == 3 || line.at(3) == ' ');
}

// The message count of a STAT answer: the first number after "+OK". -1 when there is none or it is absurd.
int statCount(const QByteArray& line)
{
    if (!isOk(line))
        return -1;
    const QByteArray first = line.mid(3).trimmed().split(' ').value(0);
    return ProtocolText::parseCount(first);
}
} // namespace

MailChecker::MailChecker(QObject* parent) : QObject(parent), m_channel(new LineChannel(this))
{
    connect(m_channel, &LineChannel::ready, this, &MailChecker::onReady);
    connect(m_channel, &LineChannel::lineReceived, this, &MailChecker::onLine);
    connect(m_channel, &LineChannel::encrypted, this, &MailChecker::onEncrypted);
    connect(m_channel, &LineChannel::failed, this, [this] { finish(-1); });
}

MailChecker::~MailChecker() = default;

void MailChecker::check(const MailboxConfig& config)
{
    if (isBusy())
        return;
    m_config = config;
    m_step = Step::Connecting;
    m_stlsOffered = false;
    m_capaLines = 0;

    // A user name or password that could end the command line early would smuggle in commands of its own.
    const bool usable = !config.host.trimmed().isEmpty() && config.port > 0 && config.port <= 65535 &&
                        ProtocolText::isSafeArgument(config.user) && ProtocolText::isSafeArgument(config.password);
    if (!usable) {
        QMetaObject::invokeMethod(
            this, [this] { finish(-1); }, Qt::QueuedConnection);
        return;
    }

    m_channel->open(LineChannel::Options::forServer(config, kImplicitTlsPort));
}

void MailChecker::onReady()
{
    m_step = Step::Greeting;
}

void MailChecker::onLine(const QByteArray& line)
{
    switch (m_step) {
    case Step::Greeting:
        if (!isOk(line))
            return finish(-1);
        if (m_channel->isEncrypted())
            return login();
        m_step = Step::Capa;
        m_channel->sendLine("CAPA");
        return;
    case Step::Capa:
        if (isOk(line)) {
            m_step = Step::CapaList;
            return;
        }
        if (!line.startsWith("-ERR"))
            return finish(-1);
        break; // no capability list: the server offers no STLS
    case Step::CapaList:
        if (line != ".") {
            if (++m_capaLines > kMaxCapabilityLines)
                return finish(-1);
            if (line.split(' ').value(0).toUpper() == "STLS")
                m_stlsOffered = true;
            return;
        }
        break;
    case Step::Stls:
        if (!isOk(line))
            return refuse(); // it offered TLS and then would not: no password in the clear
        m_channel->startTls();
        return;
    case Step::User:
        if (!isOk(line))
            return refuse();
        m_step = Step::Pass;
        m_channel->sendLine("PASS " + m_config.password.toUtf8());
        return;
    case Step::Pass:
        if (!isOk(line))
            return refuse();
        m_step = Step::Stat;
        m_channel->sendLine("STAT");
        return;
    case Step::Stat: {
        const int count = statCount(line);
        if (count < 0)
            return refuse();
        m_channel->sendLine("QUIT");
        m_channel->closeGracefully();
        return finish(count);
    }
    case Step::Idle:
    case Step::Connecting:
        return finish(-1); // nothing is expected here
    }

    // The capability list is complete.
    if (m_stlsOffered) {
        m_step = Step::Stls;
        m_channel->sendLine("STLS");
    } else if (m_config.tls == TlsPolicy::Required) {
        refuse();
    } else {
        login(); // a server without TLS: what it offers is a plain login
    }
}

void MailChecker::onEncrypted()
{
    if (m_step == Step::Stls)
        login();
}

void MailChecker::login()
{
    m_step = Step::User;
    m_channel->sendLine("USER " + m_config.user.toUtf8());
}

void MailChecker::refuse()
{
    m_channel->sendLine("QUIT");
    m_channel->closeGracefully();
    finish(-1);
}

void MailChecker::finish(int count)
{
    if (m_step == Step::Idle)
        return;
    m_channel->abort(); // no-op when the connection was already handed over or closed
    m_step = Step::Idle;
    emit finished(count);
}
