// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "chimes/chime_plan.h"

#include "settings/settings.h"

#include <array>

namespace {
struct Choice
{
    bool Settings::*enabled;
    bool nextHour; // the signal lies in the following hour
    int minute;
    DingKind kind;
};
} // namespace

ChimePlan planNextChime(const Settings& settings, int hour, int minute)
{
    // For each quarter of the hour, the signals in the order in which they come next.
    static const std::array<std::array<Choice, 3>, 4> rows = {{
        {{{&Settings::Ding15, false, 15, DingKind::Quarter},
          {&Settings::Ding30, false, 30, DingKind::Half},
          {&Settings::Ding1h, true, 0, DingKind::Hour}}},
        {{{&Settings::Ding30, false, 30, DingKind::Half},
          {&Settings::Ding15, false, 45, DingKind::Quarter},
          {&Settings::Ding1h, true, 0, DingKind::Hour}}},
        {{{&Settings::Ding15, false, 45, DingKind::Quarter},
          {&Settings::Ding1h, true, 0, DingKind::Hour},
          {&Settings::Ding30, true, 30, DingKind::Half}}},
        {{{&Settings::Ding1h, true, 0, DingKind::Hour},
          {&Settings::Ding15, true, 15, DingKind::Quarter},
          {&Settings::Ding30, true, 30, DingKind::Half}}},
    }};
    ChimePlan plan;
    plan.enabled = settings.Ding15 || settings.Ding30 || settings.Ding1h;
    const int quarter = minute < 0 ? 0 : (minute > 59 ? 3 : minute / 15);
    for (const Choice& c : rows[static_cast<std::size_t>(quarter)]) {
        if (settings.*(c.enabled)) {
            plan.hour = c.nextHour ? (hour + 1) % 24 : hour;
            plan.minute = c.minute;
            plan.kind = c.kind;
            break;
        }
    }
    return plan;
}
