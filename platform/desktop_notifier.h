#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

// Posts notifications through the desktop's notification service (org.freedesktop.Notifications on the
// session bus). Posting never waits: the call goes out and the caller goes on; a desktop without the service
// simply shows nothing. The service plays no sound for them, since the program plays its own.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    DesktopNotifier(const QDBusConnection& bus, QString appName, QString appIcon, QObject* parent = nullptr);

    // `actions` alternates keys and captions, as the service expects ("snooze", "Snooze", ...).
    void notify(const QString& summary, const QString& body, const QStringList& actions = {});

signals:
    // The service took the notification and gave it this number.
    void posted(uint id, const QString& summary);
    // The user chose one of a notification's actions.
    void actionInvoked(uint id, const QString& actionKey);

private slots:
    void onActionInvoked(uint id, const QString& actionKey);

private:
    QDBusConnection m_bus;
    QString m_appName;
    QString m_appIcon;
};
