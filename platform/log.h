// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QLoggingCategory>

// What the program says about itself, by area, so QT_LOGGING_RULES (and journald's fields) can pick it out:
// "nudgel.engine.debug=true", "nudgel.net.warning=false". Nothing the program logs goes around these.
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // nudgel.app: start, the command line's running copy, the tray
Q_DECLARE_LOGGING_CATEGORY(lcEngine)   // nudgel.engine: firing, the event file, the performance record
Q_DECLARE_LOGGING_CATEGORY(lcNet)      // nudgel.net: mail, mailbox, time server, calendar server
Q_DECLARE_LOGGING_CATEGORY(lcDesk)     // nudgel.desk: the desktop clock, sticker, calendar and their windows
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // nudgel.settings: the settings file and the keyring
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // nudgel.platform: the system's services, plugins, started programs
