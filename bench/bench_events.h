// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QList>

// A table of `count` events for the benchmarks: names, dates and times in a scrambled order so that sorting has
// work to do, every type, some recurring, some inactive, sounds and mail bodies on some. Dates spread around
// 9 May 2026, so about half lie in the future.
QList<EventRecord> benchEvents(int count);
