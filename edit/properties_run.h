// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "edit/properties_services.h"

// One run of the Properties dialog, from opening to the end: the table is backed up, the dialog is shown modally
// with `PropertiesOpen` set while it is open, and then OK takes the option pages over and saves the settings, the
// event file and the clock settings, while Cancel or the close box reloads the table from the backup. The caller arms
// the next event and the chimes afterwards, and keeps the tray items disabled meanwhile.
void runPropertiesDialog(const PropertiesServices& services);
