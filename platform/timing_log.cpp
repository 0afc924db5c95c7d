// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/timing_log.h"

Q_LOGGING_CATEGORY(lcTiming, "nudgel.timing", QtWarningMsg)
