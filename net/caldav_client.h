// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// HTTP requests to one calendar server, made asynchronously, with the safety rules of the calendar sync: the
// certificate verified (with the user's extra CA file), the password sent (Basic) only over TLS or to this
// machine, redirects followed only on the same host, answers bounded in size and each request in its total time.
class CalDavClient : public QObject
{
    Q_OBJECT
public:
    // Larger answers are cut off and end the sync.
    static constexpr qint64 kMaxAnswerBytes = 10 * 1024 * 1024;

    struct Config
    {
        QUrl collection;
        QString user;
        QString password;
        QString caFile;
        int timeoutMs = 60'000;
    };

    struct Response
    {
        int status = 0; // the HTTP status; 0 when there was none
        QByteArray body;
        QString etag;  // the ETag header
        QString error; // non-empty when the request failed before an HTTP status
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit CalDavClient(Config config, QObject* parent = nullptr);
    ~CalDavClient() override;

    // Why requests cannot be made with this configuration (no address, a password over plain HTTP to another
    // machine); empty when they can.
    QString refusal() const;

    // `path` is a decoded path on the collection's server.
    void send(const QByteArray& verb, const QString& path, const QByteArray& body, const Headers& headers,
              std::function<void(const Response&)> done);
    int requestCount() const { return m_requests; }

private:
    Config m_config;
    QNetworkAccessManager* m_manager;
    int m_requests = 0;
};
