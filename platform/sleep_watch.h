#pragma once

#include <QDBusConnection>
#include <QObject>

#include <memory>

// Tells when the machine is about to sleep and when it has woken up again.
class SleepWatch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void aboutToSleep();
    void resumed();
};

// The watch of the system the program runs on.
std::unique_ptr<SleepWatch> createSleepWatch();

// systemd-logind's PrepareForSleep signal on the system bus: true before a suspend or hibernation, false after
// the resume. Without a system bus (or without logind) nothing is ever reported.
class LogindSleepWatch final : public SleepWatch
{
    Q_OBJECT
public:
    explicit LogindSleepWatch(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);
    // True when the subscription to the signal was accepted.
    bool isWatching() const { return m_watching; }

private Q_SLOTS:
    void PrepareForSleep(bool start);

private:
    bool m_watching = false;
};
