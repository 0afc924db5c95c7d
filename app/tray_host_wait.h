#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Watches for a notification area at start. A session's panel may come up a little after the program, so it
// waits; if none has come when the time is up, `noTrayHost` tells the program to show itself another way.
class TrayHostWait : public QObject
{
    Q_OBJECT
public:
    TrayHostWait(std::function<bool()> hostPresent, int waitMs, QObject* parent = nullptr);
    void start();

signals:
    void noTrayHost();

private:
    void check();

    std::function<bool()> m_hostPresent;
    QTimer m_poll;
    QTimer m_deadline;
};
