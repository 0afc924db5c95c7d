// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

class QWidget;

// What the desktop lets a program do with its own windows. On Wayland a client can neither read nor set where
// its windows are, keep one above the others, or bring one to the front by itself: the compositor alone decides
// (the layer-shell protocol that would allow the first two has no Qt 6 library in Debian 12), and a window comes
// forward only with an activation token the desktop handed out for it. X11 and the other systems allow all three.
namespace WindowSystem {
bool placesWindows();
bool keepsWindowsOnTop();
bool raisesWindows();

// Shows `window` in front and gives it the keyboard. `activationToken` is the desktop's leave to do so (from a
// launcher, a second start or a notification the user answered); without one Wayland only marks the window as
// wanting attention. The token is used once and never passed on to what the program starts later.
void bringForward(QWidget& window, const QString& activationToken);
} // namespace WindowSystem
