// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Linux: a real-time timer armed with TFD_TIMER_CANCEL_ON_SET is cancelled by the kernel whenever the wall clock
// is set discontinuously, including the step it takes on resume from suspend. The timer itself is set to the end
// of time and never expires; only its cancellation matters.
#include "platform/wall_clock_watch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>
#include <utility>

namespace {
class ClockSetWatch final : public QObject
{
public:
    ClockSetWatch(int fd, std::function<void()> changed) : m_fd(fd), m_changed(std::move(changed))
    {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvent(); });
    }
    ~ClockSetWatch() override
    {
        delete m_notifier;
        ::close(m_fd);
    }

    static bool arm(int fd)
    {
        itimerspec setting = {};
        setting.it_value.tv_sec = std::numeric_limits<time_t>::max();
        return ::timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &setting, nullptr) == 0;
    }

private:
    void readEvent()
    {
        std::uint64_t expirations = 0;
        const ssize_t got = ::read(m_fd, &expirations, sizeof expirations);
        const int error = got < 0 ? errno : 0;
        if (error == EAGAIN || error == EINTR)
            return;
        if (got < 0 && error != ECANCELED) {
            m_notifier->setEnabled(false); // the descriptor broke: stop rather than spin
            return;
        }
        // Cancelled (the clock was set) or, in theory, expired: arm again before telling, so that a change made
        // by whoever reacts to this one is reported too.
        arm(m_fd);
        if (error == ECANCELED)
            m_changed();
    }

    int m_fd;
    std::function<void()> m_changed;
    QSocketNotifier* m_notifier = nullptr;
};
} // namespace

std::unique_ptr<QObject> WallClockWatch::watchSystemClock(std::function<void()> changed)
{
    const int fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (!ClockSetWatch::arm(fd)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<ClockSetWatch>(fd, std::move(changed));
}
