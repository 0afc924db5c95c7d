// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/log.h"

// The one definition of each category the header declares; the string is the name logging rules
// match against.
Q_LOGGING_CATEGORY(lcApp, "nudgel.app")
Q_LOGGING_CATEGORY(lcEngine, "nudgel.engine")
Q_LOGGING_CATEGORY(lcNet, "nudgel.net")
Q_LOGGING_CATEGORY(lcDesk, "nudgel.desk")
Q_LOGGING_CATEGORY(lcSettings, "nudgel.settings")
Q_LOGGING_CATEGORY(lcPlatform, "nudgel.platform")
