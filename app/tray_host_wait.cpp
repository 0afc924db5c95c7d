#include "app/tray_host_wait.h"

namespace {
constexpr int kPollMs = 250;
}

TrayHostWait::TrayHostWait(std::function<bool()> hostPresent, int waitMs, QObject* parent)
    : QObject(parent), m_hostPresent(std::move(hostPresent))
{
    m_poll.setInterval(kPollMs);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(waitMs);
    connect(&m_poll, &QTimer::timeout, this, &TrayHostWait::check);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        m_poll.stop();
        if (!m_hostPresent())
            emit noTrayHost();
    });
}

void TrayHostWait::start()
{
    // The first look is taken from the event loop, not now: asking the X server for the notification area is a
    // round trip that would only delay the tray icon, which comes up the same either way.
    m_poll.start();
    m_deadline.start();
    QTimer::singleShot(0, this, &TrayHostWait::check);
}

void TrayHostWait::check()
{
    if (!m_hostPresent())
        return;
    m_poll.stop();
    m_deadline.stop();
}
