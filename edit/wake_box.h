// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

class QCheckBox;
class WakeTimers;

// The "Wake the computer for this event" box of the event page and the wizard: disabled, with the system's reason
// as its tooltip, once no service manager accepts a wake-up timer (now or later while the window is open).
namespace WakeBox {

// Follows the timers' refusal; `timers` may be null (the box is then left as it is).
void attach(QCheckBox* box, const WakeTimers* timers);
// Disables the box if the timers are refused; for a window that has just enabled its controls.
void refuseIfRefused(QCheckBox* box, const WakeTimers* timers);

} // namespace WakeBox
