// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

struct Settings;

// Which signal a chime alarm is armed for.
enum class DingKind
{
    Quarter = 0,
    Half = 1,
    Hour = 2
};

// The next chime after a moment: the nearest enabled signal after the current quarter hour.
struct ChimePlan
{
    bool enabled = false; // at least one signal is switched on
    int hour = 0;
    int minute = 0;
    DingKind kind = DingKind::Quarter;
};

ChimePlan planNextChime(const Settings& settings, int hour, int minute);
