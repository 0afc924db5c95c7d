// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems without a notice of clock changes: the watch samples the clock instead.
#include "platform/wall_clock_watch.h"

std::unique_ptr<QObject> WallClockWatch::watchSystemClock(std::function<void()>)
{
    return nullptr;
}
