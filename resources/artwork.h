// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStringView>

// The program's own pictures: SVG files built into it (resources/pictures/), drawn at whatever size and pixel
// ratio they are shown at. A disabled picture is drawn in greys and faded into its background, so it never
// stands out more than the enabled one, in a light palette or a dark one.
namespace Artwork {

// A picture by its file name without ".svg" ("bell", "globe", ...); a null icon for a name that has none.
QIcon picture(QStringView name);
// A named icon: "NUD_ICON_ENABLED" (the tray while the engine runs) or "NUD_ICON_DISABLED" (while it is
// switched off), drawn from pixels rendered from the SVG at build time, so showing it needs no SVG library. An
// unknown name gives a null icon.
QIcon icon(QStringView name);
// The program's own icon, for its windows: the enabled tray icon at the sizes window decorations use.
QIcon applicationIcon();
// The banner across the top of the About box, 361 × 67, on a light background of its own.
QPixmap aboutBanner(qreal devicePixelRatio);
// The stopwatch beside the Events Wizard's pages, 118 × 226, on no background.
QPixmap wizardPicture(qreal devicePixelRatio);

} // namespace Artwork
