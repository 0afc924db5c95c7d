// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

struct LocalTime;

// The event that brings a notification back after a snooze: a one-off notification with the same name marked
// " (snoozed)" (once), the same custom sound, deleted on completion, due that many minutes from now (to the
// second).
EventRecord snoozedEvent(const QString& name, const QString& customSound, const LocalTime& now, int minutes);
