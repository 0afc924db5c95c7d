// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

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
    connect(m_channel, &LineChannel::failed, this, [this] { fail(m_channel->problem()); });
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
    m_problem.clear();

    // A user name or password that could end the command line early would smuggle in commands of its own.
    const bool usable = !config.host.trimmed().isEmpty() && config.port > 0 && config.port <= 65535 &&
                        ProtocolText::isSafeArgument(config.user) && ProtocolText::isSafeArgument(config.password);
    if (!usable) {
        const QString why = config.host.trimmed().isEmpty() ? u"no mail server is set"_s
                            : config.port <= 0 || config.port > 65535
                                ? u"the port "_s + QString::number(config.port) + u" is not a port"_s
                                : u"the user name or password is empty or holds a line break"_s;
        QMetaObject::invokeMethod(
            this, [this, why] { fail(why); }, Qt::QueuedConnection);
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
            return fail(u"the server refused the connection: "_s + ProtocolText::serverSaid(line));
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
            return fail(u"the server's answer cannot be read: "_s + ProtocolText::serverSaid(line));
        break; // no capability list: the server offers no STLS
    case Step::CapaList:
        if (line != ".") {
            if (++m_capaLines > kMaxCapabilityLines)
                return fail(u"the server's list of capabilities is too long"_s);
            if (line.split(' ').value(0).toUpper() == "STLS")
                m_stlsOffered = true;
            return;
        }
        break;
    case Step::Stls:
        if (!isOk(line))
            // It offered TLS and then would not: no password in the clear.
            return refuse(u"TLS failure: the server would not start TLS: "_s + ProtocolText::serverSaid(line));
        m_channel->startTls();
        return;
    case Step::User:
        if (!isOk(line))
            return refuse(u"login refused: "_s + ProtocolText::serverSaid(line));
        m_step = Step::Pass;
        m_channel->sendLine("PASS " + m_config.password.toUtf8());
        return;
    case Step::Pass:
        if (!isOk(line))
            return refuse(u"login refused: "_s + ProtocolText::serverSaid(line));
        m_step = Step::Stat;
        m_channel->sendLine("STAT");
        return;
    case Step::Stat: {
        const int count = statCount(line);
        if (count < 0)
            return refuse(u"the server's count of messages cannot be read: "_s + ProtocolText::serverSaid(line));
        m_channel->sendLine("QUIT");
        m_channel->closeGracefully();
        return finish(count);
    }
    case Step::Idle:
    case Step::Connecting:
        return fail(u"the server spoke out of turn"_s); // nothing is expected here
    }

    // The capability list is complete.
    if (m_stlsOffered) {
        m_step = Step::Stls;
        m_channel->sendLine("STLS");
    } else if (m_config.tls == TlsPolicy::Required) {
        refuse(u"TLS failure: the server offers no TLS"_s);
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

void MailChecker::refuse(const QString& why)
{
    m_channel->sendLine("QUIT");
    m_channel->closeGracefully();
    fail(why);
}

void MailChecker::fail(const QString& why)
{
    if (m_step != Step::Idle)
        m_problem = why;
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
