// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/sleep_watch_logind.h"

using namespace Qt::StringLiterals;

LogindSleepWatch::LogindSleepWatch(QDBusConnection bus, QObject* parent) : SleepWatch(parent)
{
    // QtDBus delivers a bus signal only to a slot named by its signature.
    m_watching = bus.isConnected() && bus.connect(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                                                  u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, this,
                                                  SLOT(PrepareForSleep(bool)));
}

void LogindSleepWatch::PrepareForSleep(bool start)
{
    if (start)
        emit aboutToSleep();
    else
        emit resumed();
}

std::unique_ptr<SleepWatch> createSleepWatch()
{
    return std::make_unique<LogindSleepWatch>();
}
