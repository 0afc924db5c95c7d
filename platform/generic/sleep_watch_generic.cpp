// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems without logind: no notice of sleep and resume. The wall-clock watch still sees the clock jump after a
// resume, so missed events are caught up then.
#include "platform/sleep_watch.h"

std::unique_ptr<SleepWatch> createSleepWatch()
{
    return std::make_unique<SleepWatch>();
}
