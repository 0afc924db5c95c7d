// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "net/mail_server.h"

#include <QList>
#include <QObject>
#include <QString>

class LineChannel;

// Where and how to ask a POP3 server for the size of a mailbox (port 110, or 995 for TLS from the first byte).
using MailboxConfig = MailServerConfig;

// Asks a POP3 server how many messages wait in a mailbox: greeting, CAPA, STLS when offered, USER, PASS, STAT,
// QUIT. Nothing is fetched or deleted. Runs on the event loop; finished() always comes later than check() returns.
class MailChecker : public QObject
{
    Q_OBJECT

public:
    static constexpr int kImplicitTlsPort = 995;

    explicit MailChecker(QObject* parent = nullptr);
    ~MailChecker() override;

    // Starts a check. While one runs, further calls are ignored (and bring no finished()).
    void check(const MailboxConfig& config);
    bool isBusy() const { return m_step != Step::Idle; }
    // Why the last check failed, in words ("login refused: -ERR authentication failed"); empty after a success.
    QString problem() const { return m_problem; }

signals:
    // The number of messages in the mailbox, or -1 when the check failed for any reason.
    void finished(int count);

private:
    enum class Step
    {
        Idle,
        Connecting,
        Greeting,
        Capa,
        CapaList,
        Stls,
        User,
        Pass,
        Stat,
    };

    void onReady();
    void onLine(const QByteArray& line);
    void onEncrypted();
    void login();
    void finish(int count);
    void refuse(const QString& why);
    void fail(const QString& why);

    LineChannel* m_channel;
    MailboxConfig m_config;
    Step m_step = Step::Idle;
    bool m_stlsOffered = false;
    int m_capaLines = 0;
    QString m_problem;
};
