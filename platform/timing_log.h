// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QLoggingCategory>

// How late timed things happen (an event after its second, a chime after its quarter hour). Silent unless
// switched on, e.g. QT_LOGGING_RULES="nudgel.timing.debug=true"; the benchmark scripts read it.
Q_DECLARE_LOGGING_CATEGORY(lcTiming)
