#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStringView>

// The program's own pictures, drawn for it (see artwork/draw_artwork.cpp) and built into it.
namespace Artwork {

// A named icon: "NUD_ICON_ENABLED" (the tray while the engine runs) or "NUD_ICON_DISABLED" (while it is
// switched off), with a picture drawn for each size a tray or a menu asks for. An unknown name gives a null
// icon.
QIcon icon(QStringView name);
// The program's own icon, for its windows.
QIcon applicationIcon();
// The banner across the top of the About box, 361 × 67, sharp on screens with more pixels per point.
QPixmap aboutBanner(qreal devicePixelRatio);
// The stopwatch on the left of the Events Wizard, 118 × 226, on black.
QPixmap wizardPicture(qreal devicePixelRatio);

} // namespace Artwork
