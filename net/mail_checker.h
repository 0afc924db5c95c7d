#pragma once

#include "net/tls_policy.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

class LineChannel;

// Where and how to ask a POP3 server for the size of a mailbox.
struct MailboxConfig
{
    QString host;
    int port = 110;
    QString user;
    QString password;
    // Bounds each wait: connecting, every TLS handshake and every answer.
    int timeoutMs = 3 * 60'000;
    TlsPolicy tls = TlsPolicy::Opportunistic;
    // Trusted in addition to the system's certificate authorities.
    QList<QSslCertificate> caCertificates;
};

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
    void refuse();

    LineChannel* m_channel;
    MailboxConfig m_config;
    Step m_step = Step::Idle;
    bool m_stlsOffered = false;
    int m_capaLines = 0;
};
