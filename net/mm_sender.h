// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "net/mail_message.h"
#include "net/mail_server.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class Clock;
class LineChannel;

// Where and how to hand a message to an SMTP server (port 25, or 465 for TLS from the first byte). The login is
// used only inside TLS.
struct SmtpConfig : MailServerConfig
{
    // The name given in EHLO/HELO. Empty or not shaped like a host name: the connection's own address is given
    // instead, as [127.0.0.1].
    QString heloName;
    QString returnAddress; // the sender, "box@host" or "Name <box@host>"
};

// Sends one prepared message through an SMTP server: greeting, EHLO (HELO when refused), STARTTLS when offered,
// AUTH PLAIN or LOGIN inside TLS when the server lists it and a login is given, MAIL FROM, RCPT TO, DATA, QUIT.
// Runs on the event loop; finished() always comes later than send() returns.
class MMSender : public QObject
{
    Q_OBJECT

public:
    static constexpr int kImplicitTlsPort = 465;

    // `clock` dates the messages.
    explicit MMSender(const Clock& clock, QObject* parent = nullptr);
    ~MMSender() override;

    // Starts a sending. While one runs, further calls are ignored (and bring no finished()).
    void send(const SmtpConfig& config, const MailMessage& message);
    bool isBusy() const { return m_step != Step::Idle; }
    // What became of the last sending, in words: the server's reply that accepted the message ("250 2.0.0 Ok:
    // queued as 4F2A"), or what failed ("mail refused: 550 5.1.1 recipient unknown").
    QString outcome() const { return m_outcome; }

signals:
    // True when the server accepted the message, false on any failure.
    void finished(bool ok);

private:
    enum class Step
    {
        Idle,
        Connecting,
        Greeting,
        Ehlo,
        Helo,
        StartTls,
        EhloInTls,
        AuthPlain,
        AuthPlainResponse,
        AuthLoginUser,
        AuthLoginPassword,
        AuthLoginDone,
        Mail,
        Rcpt,
        Data,
        DataEnd,
    };

    void onLine(const QByteArray& line);
    void onReply(int code);
    void onEncrypted();
    void sendHello(const QByteArray& verb, Step step);
    void readExtensions();
    void afterHello();
    void authenticate();
    void announceMessage();
    // Ends the exchange politely: `why` is what failed; the server's reply, when one is read, follows it.
    void refuse(const QString& why);
    void fail(const QString& why);
    // The reply being read, as the user may see it: "550 5.1.1 recipient unknown".
    QString reply() const;
    void finish(bool ok);

    const Clock& m_clock;
    LineChannel* m_channel;
    SmtpConfig m_config;
    MailMessage m_message;
    Step m_step = Step::Idle;
    // The answer being read: its code and the text of each line.
    int m_replyCode = 0;
    QList<QByteArray> m_replyText;
    // What the server listed after EHLO.
    QSet<QByteArray> m_extensions;
    QSet<QByteArray> m_authMechanisms;
    QString m_recipient;
    QString m_outcome;
};
