#pragma once

#include <QIcon>

// The small pictures of the editing dialogs, drawn at whatever size and pixel ratio they are shown at, so they stay
// sharp on scaled screens. Disabled pictures are drawn in greys.
namespace EditPictures {

enum class Picture
{
    EventsTab,     // a calendar leaf with a clock
    ParametersTab, // a bell
    StickerTab,    // a yellow note with a folded corner
    ConnectionTab, // a globe
    Add,           // a green plus
    Remove,        // a red cross
    Browse,        // an open folder
    Test,          // a loudspeaker
};

QIcon icon(Picture picture);

// The pictures of the four pages of the Properties dialog, in page order.
QIcon tabPicture(int page);

} // namespace EditPictures
