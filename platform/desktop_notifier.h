// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <utility>

// Posts notifications through the desktop's notification service (org.freedesktop.Notifications on the
// session bus). Posting never waits: the call goes out and the caller goes on; a desktop without the service
// simply shows nothing. The service plays no sound for them, since the program plays its own.
//
// Actions (buttons in the notification) are offered only where the service says it shows them: some services
// turn a notification with actions into a dialog that waits for an answer. The capabilities are asked once,
// with the first notification.
//
// A notification service of version 1.2 or later (freedesktop.org Desktop Notifications) hands over an activation
// token with the user's choice of an action: the program may bring one of its windows forward with it on desktops
// (Wayland) that let no program do so on its own.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    enum class Urgency
    {
        Normal,
        Critical, // stays on the screen until the user answers it
    };

    DesktopNotifier(const QDBusConnection& bus, QString appName, QString appIcon, QObject* parent = nullptr);

    // `actions` alternates keys and captions, as the service expects ("snooze", "Snooze", ...). `tag` comes back
    // with actionChosen when the user picks one of them.
    void notify(const QString& summary, const QString& body, const QStringList& actions = {}, const QVariant& tag = {},
                Urgency urgency = Urgency::Normal);

    // Whether the service shows actions; false until it has answered.
    bool offersActions() const { return m_capabilities == Capabilities::Actions; }

signals:
    // The service took the notification and gave it this number.
    void posted(uint id, const QString& summary);
    // The user chose one of a notification's actions.
    void actionInvoked(uint id, const QString& actionKey);
    // The same, with the tag the notification was posted with and the activation token that came with the choice
    // (empty when the service sent none).
    void actionChosen(const QVariant& tag, const QString& actionKey, const QString& activationToken);

private slots:
    void onActionInvoked(uint id, const QString& actionKey);
    void onActivationToken(uint id, const QString& token);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Pending
    {
        QString summary;
        QString body;
        QStringList actions;
        QVariant tag;
        Urgency urgency = Urgency::Normal;
    };
    enum class Capabilities
    {
        Unknown,
        Asking,
        Actions,
        NoActions,
    };

    void askCapabilities();
    void send(const Pending& notification);

    QDBusConnection m_bus;
    QString m_appName;
    QString m_appIcon;
    Capabilities m_capabilities = Capabilities::Unknown;
    QList<Pending> m_waiting; // posted while the capabilities were being asked
    // The tags of notifications with actions that are still open, oldest first and bounded.
    QList<std::pair<uint, QVariant>> m_tags;
    // The activation token the service sent for a notification, just before the action it belongs to.
    std::pair<uint, QString> m_token;
};
