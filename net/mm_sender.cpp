// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/mm_sender.h"

#include "net/line_channel.h"
#include "net/protocol_text.h"
#include "platform/clock.h"

#include <QHostAddress>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
// Far more lines than any answer has (EHLO lists a dozen); a longer answer is a flood.
constexpr int kMaxReplyLines = 100;

bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

// A name fit for EHLO: host-name characters only (a login such as "alice@example.test" is not a name a strict
// server accepts there).
bool isUsableHeloName(const QString& name)
{
    if (name.isEmpty() || name.size() > 255 || name.startsWith(u'.') || name.startsWith(u'-'))
        return false;
    for (const QChar c : name) {
        const bool hostChar =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
        if (!hostChar)
            return false;
    }
    return true;
}

// The connection's own address in the form EHLO takes when there is no name to give.
QByteArray addressLiteral(const QHostAddress& address)
{
    bool isV4 = false;
    address.toIPv4Address(&isV4);
    if (isV4)
        return '[' + QHostAddress(address.toIPv4Address()).toString().toLatin1() + ']';
    return "[IPv6:" + address.toString().toLatin1() + ']';
}

// The PLAIN mechanism's answer: no separate authorisation identity, the user, the password.
QByteArray plainCredentials(const SmtpConfig& config)
{
    QByteArray credentials;
    credentials += '\0';
    credentials += config.user.toUtf8();
    credentials += '\0';
    credentials += config.password.toUtf8();
    return credentials.toBase64();
}
} // namespace

MMSender::MMSender(const Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_channel(new LineChannel(this))
{
    connect(m_channel, &LineChannel::ready, this, [this] { m_step = Step::Greeting; });
    connect(m_channel, &LineChannel::lineReceived, this, &MMSender::onLine);
    connect(m_channel, &LineChannel::encrypted, this, &MMSender::onEncrypted);
    connect(m_channel, &LineChannel::failed, this, [this] { fail(m_channel->problem()); });
}

MMSender::~MMSender() = default;

void MMSender::send(const SmtpConfig& config, const MailMessage& message)
{
    if (isBusy())
        return;
    m_config = config;
    m_message = message;
    m_step = Step::Connecting;
    m_replyCode = 0;
    m_replyText.clear();
    m_extensions.clear();
    m_authMechanisms.clear();
    m_outcome.clear();

    if (config.host.trimmed().isEmpty() || config.port <= 0 || config.port > 65535) {
        const QString why = config.host.trimmed().isEmpty()
                                ? u"no mail server is set"_s
                                : u"the port "_s + QString::number(config.port) + u" is not a port"_s;
        QMetaObject::invokeMethod(
            this, [this, why] { fail(why); }, Qt::QueuedConnection);
        return;
    }
    m_channel->open(LineChannel::Options::forServer(config, kImplicitTlsPort));
}

void MMSender::onLine(const QByteArray& line)
{
    // "250-first line", "250-...", "250 last line" (or a bare "250"): one code, the dash marks a line that goes on.
    const bool shaped = line.size() >= 3 && line.at(0) >= '2' && line.at(0) <= '5' && line.at(1) >= '0' &&
                        line.at(1) <= '9' && line.at(2) >= '0' && line.at(2) <= '9' &&
                        (line.size() == 3 || line.at(3) == ' ' || line.at(3) == '-');
    if (!shaped)
        return fail(u"the server's answer cannot be read: "_s + ProtocolText::serverSaid(line));
    const int code = ProtocolText::parseCount(line.left(3));
    if (!m_replyText.isEmpty() && code != m_replyCode)
        return fail(u"the server's answer cannot be read: "_s + ProtocolText::serverSaid(line));
    if (m_replyText.size() >= kMaxReplyLines)
        return fail(u"the server's answer is too long"_s);
    m_replyCode = code;
    m_replyText.append(line.mid(4));
    if (line.size() > 3 && line.at(3) == '-')
        return; // more lines follow
    onReply(code);
    m_replyText.clear();
}

void MMSender::onReply(int code)
{
    const int kind = code / 100;
    switch (m_step) {
    case Step::Greeting:
        if (kind != 2)
            return refuse(u"the server refused the connection"_s);
        return sendHello("EHLO", Step::Ehlo);
    case Step::Ehlo:
        if (kind == 2) {
            readExtensions();
            return afterHello();
        }
        if (kind == 5) // EHLO not known: an older server
            return sendHello("HELO", Step::Helo);
        return refuse(u"the server refused the greeting"_s);
    case Step::Helo:
        if (kind != 2)
            return refuse(u"the server refused the greeting"_s);
        return afterHello();
    case Step::StartTls:
        if (kind != 2) // it offered TLS and then would not: nothing goes in the clear
            return refuse(u"TLS failure: the server would not start TLS"_s);
        m_channel->startTls();
        return;
    case Step::EhloInTls:
        if (kind != 2)
            return refuse(u"the server refused the greeting"_s);
        readExtensions();
        return afterHello();
    case Step::AuthPlain:
        if (kind == 3) { // the server wants the credentials on a line of their own
            m_step = Step::AuthPlainResponse;
            m_channel->sendLine(plainCredentials(m_config));
            return;
        }
        [[fallthrough]];
    case Step::AuthPlainResponse:
    case Step::AuthLoginDone:
        if (kind != 2)
            return refuse(u"login refused"_s);
        return announceMessage();
    case Step::AuthLoginUser:
        if (kind != 3)
            return refuse(u"login refused"_s);
        m_step = Step::AuthLoginPassword;
        m_channel->sendLine(m_config.user.toUtf8().toBase64());
        return;
    case Step::AuthLoginPassword:
        if (kind != 3)
            return refuse(u"login refused"_s);
        m_step = Step::AuthLoginDone;
        m_channel->sendLine(m_config.password.toUtf8().toBase64());
        return;
    case Step::Mail:
        if (kind != 2)
            return refuse(u"sender refused"_s);
        m_step = Step::Rcpt;
        m_channel->sendLine("RCPT TO:<" + m_recipient.toUtf8() + '>');
        return;
    case Step::Rcpt:
        if (kind != 2)
            return refuse(u"mail refused"_s);
        m_step = Step::Data;
        m_channel->sendLine("DATA");
        return;
    case Step::Data: {
        if (kind != 3)
            return refuse(u"mail refused"_s);
        const QByteArray message =
            buildMessage(m_config.returnAddress, m_message, localDateTime(m_clock.now()),
                         makeMessageId(parseMailAddress(m_config.returnAddress).value_or(MailAddress())));
        m_step = Step::DataEnd;
        m_channel->sendRaw(smtpDataPayload(message));
        return;
    }
    case Step::DataEnd:
        if (kind != 2)
            return refuse(u"mail refused"_s);
        m_outcome = u"accepted: "_s + reply();
        m_channel->sendLine("QUIT");
        m_channel->closeGracefully();
        return finish(true);
    case Step::Idle:
    case Step::Connecting:
        return fail(u"the server spoke out of turn"_s); // nothing is expected here
    }
}

void MMSender::onEncrypted()
{
    if (m_step == Step::StartTls)
        sendHello("EHLO", Step::EhloInTls); // what the server listed before TLS no longer counts
}

void MMSender::sendHello(const QByteArray& verb, Step step)
{
    m_step = step;
    const QString name = m_config.heloName.trimmed();
    const QByteArray identity = isUsableHeloName(name) ? name.toLatin1() : addressLiteral(m_channel->localAddress());
    m_channel->sendLine(verb + ' ' + identity);
}

void MMSender::readExtensions()
{
    m_extensions.clear();
    m_authMechanisms.clear();
    // The first line is the server's greeting; each further line names one extension and its parameters.
    for (qsizetype i = 1; i < m_replyText.size(); ++i) {
        const QList<QByteArray> words = m_replyText.at(i).toUpper().simplified().split(' ');
        m_extensions.insert(words.value(0));
        if (words.value(0) == "AUTH") {
            for (qsizetype w = 1; w < words.size(); ++w)
                m_authMechanisms.insert(words.at(w));
        }
    }
}

void MMSender::afterHello()
{
    const bool inTls = m_channel->isEncrypted();
    if (!inTls && m_extensions.contains("STARTTLS")) {
        m_step = Step::StartTls;
        m_channel->sendLine("STARTTLS");
        return;
    }
    if (!inTls && m_config.tls == TlsPolicy::Required)
        return refuse(u"TLS failure: the server offers no TLS"_s);
    // A login goes only into TLS; without one the server may still take the message (or refuse MAIL).
    const bool canLogin = inTls && m_extensions.contains("AUTH") && ProtocolText::isSafeArgument(m_config.user) &&
                          ProtocolText::isSafeArgument(m_config.password);
    if (canLogin)
        return authenticate();
    announceMessage();
}

void MMSender::authenticate()
{
    if (m_authMechanisms.contains("PLAIN")) {
        m_step = Step::AuthPlain;
        m_channel->sendLine("AUTH PLAIN " + plainCredentials(m_config));
    } else if (m_authMechanisms.contains("LOGIN")) {
        m_step = Step::AuthLoginUser;
        m_channel->sendLine("AUTH LOGIN");
    } else {
        announceMessage(); // no mechanism we speak: try without a login
    }
}

void MMSender::announceMessage()
{
    // The sender and the recipient are checked only now, after the greeting, as the mail client always did.
    const std::optional<MailAddress> sender = parseMailAddress(m_config.returnAddress);
    const std::optional<MailAddress> recipient = parseMailAddress(m_message.to);
    if (!sender || !recipient) {
        m_replyText.clear(); // the server said nothing against it
        return refuse(!sender ? u"the return address is not a mail address: "_s + m_config.returnAddress
                              : u"the recipient is not a mail address: "_s + m_message.to);
    }
    // A mailbox beyond ASCII needs a server that takes UTF-8 addresses.
    const bool utf8 = !isAscii(sender->mailbox) || !isAscii(recipient->mailbox);
    if (utf8 && !m_extensions.contains("SMTPUTF8")) {
        m_replyText.clear();
        return refuse(u"the server does not take addresses beyond ASCII"_s);
    }
    m_recipient = recipient->mailbox;
    m_step = Step::Mail;
    m_channel->sendLine("MAIL FROM:<" + sender->mailbox.toUtf8() + '>' + (utf8 ? " SMTPUTF8" : ""));
}

QString MMSender::reply() const
{
    QStringList lines;
    for (const QByteArray& line : m_replyText)
        lines.append(ProtocolText::serverSaid(line));
    return QString(QString::number(m_replyCode) + u' ' + lines.join(u' ')).trimmed();
}

void MMSender::refuse(const QString& why)
{
    const QString said = m_replyText.isEmpty() ? QString() : reply();
    m_channel->sendLine("QUIT");
    m_channel->closeGracefully();
    fail(said.isEmpty() ? why : why + u": "_s + said);
}

void MMSender::fail(const QString& why)
{
    if (m_step != Step::Idle)
        m_outcome = why;
    finish(false);
}

void MMSender::finish(bool ok)
{
    if (m_step == Step::Idle)
        return;
    m_channel->abort();
    m_step = Step::Idle;
    m_replyText.clear();
    emit finished(ok);
}
