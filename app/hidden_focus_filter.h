// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

// Keeps screen readers from speaking controls that are not on the screen. Qt's table views (the month grid of a
// date field's drop-down calendar among them) report every change of their current cell as a move of the focus,
// even while the view is hidden: opening Properties or adding an event would have a screen reader say "15" or "5",
// days of a calendar nobody sees. Such focus reports are dropped; every other report reaches the desktop's
// accessibility bridge unchanged.
namespace HiddenFocusFilter {
void install();
} // namespace HiddenFocusFilter
