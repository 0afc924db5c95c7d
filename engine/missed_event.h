// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QtGlobal>

// An event whose due moment passed while the program was not watching (not running, asleep, disabled, or the
// clock was set past it), or whose action a previous run began and never finished (the program was killed).
// `record` is a copy of the event as it was due, its date and time those of the latest occurrence missed, so it
// can still be performed after the event itself moved on or was finished.
struct MissedEvent
{
    EventRecord record;
    qint64 count = 1; // how many occurrences were missed (more than one only for a recurring event)
    // Begun and never finished: it may have been done in part, so it is never run again without the user.
    bool interrupted = false;

    bool isShutdown() const { return record.number(EvField::EvType) == EvShutdown; }
};
