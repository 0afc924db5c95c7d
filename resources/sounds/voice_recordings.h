// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

// The talking clock's recordings, built into the program as ":/sounds/<name>.wav". Call once before they are
// played (a static library's resources are not registered by themselves).
void initVoiceRecordings();
