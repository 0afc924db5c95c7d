// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/caldav_client.h"

#include "net/trusted_authorities.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// "localhost" counts by name in any case; any other host counts only as a literal loopback
// address, because a name that is not an address parses to a null QHostAddress.
bool isLoopback(const QString& host)
{
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool sameServer(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}
} // namespace

CalDavClient::CalDavClient(Config config, QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_manager(new QNetworkAccessManager(this))
{
    // Nothing is kept between requests but the connection: no cookies, no cache, no stored credentials.
    m_manager->setCookieJar(nullptr);
    // Each redirect now waits until the reply emits redirectAllowed, which the handler in send()
    // does only for the same server.
    m_manager->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

CalDavClient::~CalDavClient() = default;

// An empty string means the configuration may be used; otherwise it gives the reason in words.
// Plain http with a user name is allowed only to this machine.
QString CalDavClient::refusal() const
{
    const QUrl& url = m_config.collection;
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"https" && url.scheme() != u"http"))
        return u"the calendar address is not an http:// or https:// address"_s;
    if (url.scheme() == u"http" && !m_config.user.isEmpty() && !isLoopback(url.host()))
        return u"the password would go unencrypted: use an https:// address"_s;
    return {};
}

void CalDavClient::send(const QByteArray& verb, const QString& path, const QByteArray& body, const Headers& headers,
                        std::function<void(const Response&)> done)
{
    QUrl url = m_config.collection;
    // Scheme, host, port and credentials come from the collection address; only the path changes,
    // and any query is dropped.
    url.setPath(path, QUrl::DecodedMode);
    url.setQuery(QString());
    QNetworkRequest request(url);
    request.setTransferTimeout(m_config.timeoutMs);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Stored credentials are not reused, so the Authorization header below is the only one sent.
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    if (url.scheme() == u"https") {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // The extra authorities are added to the system's defaults, not put in their place.
        ssl.addCaCertificates(extraCertificateAuthorities(m_config.caFile));
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(ssl);
    }
    // A refused address still gets the request, but without the password.
    if (!m_config.user.isEmpty() && refusal().isEmpty()) {
        const QByteArray credentials = (m_config.user + u':' + m_config.password).toUtf8().toBase64();
        request.setRawHeader("Authorization", "Basic " + credentials);
    }
    // Content-Type is set only when there is a body: calendar data for PUT, XML for the other
    // verbs. Caller headers come after it and replace any of the same name.
    if (!body.isEmpty())
        request.setRawHeader("Content-Type",
                             verb == "PUT" ? "text/calendar; charset=utf-8" : "application/xml; charset=utf-8");
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    ++m_requests;
    QNetworkReply* reply = m_manager->sendCustomRequest(request, verb, body);
    // The abort handlers write their reason here. A non-empty reason tells the finished handler
    // the abort was ours and names its cause.
    auto cut = std::make_shared<QString>();
    // The transfer time-out only counts silence: a server that sends a byte now and then would hold the sync for
    // ever. The whole request, answer included, gets the same time.
    auto* deadline = new QTimer(reply);
    // The timer is a child of the reply, so it goes when the reply is deleted.
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply, cut] {
        *cut = u"the server did not answer in time"_s;
        reply->abort();
    });
    deadline->start(m_config.timeoutMs);
    connect(reply, &QNetworkReply::redirected, reply, [reply, url, cut](const QUrl& to) {
        // The password goes with the request: it may follow only to the same server.
        if (sameServer(url, to)) {
            emit reply->redirectAllowed();
        } else {
            *cut = u"the server redirected to another server ("_s + to.host() + u"), which is not followed"_s;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cut](qint64 received, qint64 total) {
        // The announced total is checked too, so an oversized answer is cut before it arrives.
        if (received > kMaxAnswerBytes || total > kMaxAnswerBytes) {
            *cut = u"the server's answer is larger than 10 MB"_s;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [reply, cut, done = std::move(done)] {
        reply->deleteLater();
        Response r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!cut->isEmpty()) {
            r.status = 0;
            r.error = *cut;
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            r.status = 0;
            r.error = u"the server did not answer in time"_s;
        } else if (r.status == 0) {
            r.error = reply->errorString();
        } else {
            r.body = reply->readAll();
            r.etag = QString::fromLatin1(reply->rawHeader("ETag"));
        }
        done(r);
    });
}
