// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems the program has no way yet to wake from suspend on: no timer is ever placed.
#include "platform/wake_timers.h"

#include <QCoreApplication>

namespace {
class NoWakeTimers final : public WakeTimers
{
public:
    NoWakeTimers()
    {
        setRefusal(QCoreApplication::translate("WakeTimers", "This system offers no way to wake the computer."));
    }
    void keep(const QList<WakeMoment>&) override {}
};
} // namespace

std::unique_ptr<WakeTimers> createWakeTimers(const QString&)
{
    return std::make_unique<NoWakeTimers>();
}
