// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QIcon>
#include <QWidget>

class QAbstractButton;

// The small pictures of the editing dialogs: the program's SVG pictures (resources/pictures/), or the desktop
// theme's icon where one means the same. They stay sharp at any size and pixel ratio; disabled ones are greyed
// and faded.
namespace EditPictures {

enum class Picture
{
    EventsTab,     // a calendar leaf with a clock
    ParametersTab, // a bell
    StickerTab,    // a yellow note with a folded corner
    ConnectionTab, // a globe
    Add,           // a green plus
    Remove,        // a red cross
    Browse,        // an open folder (the theme's "document-open" where there is one)
    Test,          // a loudspeaker (the theme's "media-playback-start" where there is one)
    // The groups of the Connection page, drawn at 32 × 32.
    IncomingMail,     // an envelope with an arrow coming down into a tray
    OutgoingMail,     // an envelope with an arrow leaving it
    MailTimeout,      // an hourglass
    TimeSync,         // a clock face in two turning arrows
    RemoteConnection, // a plug drawn out of its socket
};

QIcon icon(Picture picture);
// Gives a picture button its picture and a place in the Tab order; one that shows no text is named for screen
// readers by its tooltip.
void dress(QAbstractButton* button, Picture picture);

// The pictures of the four pages of the Properties dialog, in page order.
QIcon tabPicture(int page);

} // namespace EditPictures

// A picture shown on a page at a fixed size, drawn straight onto the screen at its pixel ratio.
class PictureView : public QWidget
{
    Q_OBJECT
public:
    PictureView(EditPictures::Picture picture, int side, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    EditPictures::Picture picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EditPictures::Picture m_picture;
    QIcon m_icon;
    int m_side;
};
