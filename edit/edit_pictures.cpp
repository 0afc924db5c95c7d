// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/edit_pictures.h"

#include "resources/artwork.h"

#include <QAbstractButton>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace EditPictures {
namespace {
// The file of each picture in the program's resources.
QStringView fileOf(Picture picture)
{
    switch (picture) {
    case Picture::EventsTab:
        return u"nudgel";
    case Picture::ParametersTab:
        return u"bell";
    case Picture::StickerTab:
        return u"note";
    case Picture::ConnectionTab:
        return u"globe";
    case Picture::Add:
        return u"add";
    case Picture::Remove:
        return u"remove";
    case Picture::Browse:
        return u"folder_open";
    case Picture::Test:
        return u"speaker";
    case Picture::IncomingMail:
        return u"mail_incoming";
    case Picture::OutgoingMail:
        return u"mail_outgoing";
    case Picture::MailTimeout:
        return u"hourglass";
    case Picture::TimeSync:
        return u"clock_sync";
    case Picture::RemoteConnection:
        return u"plug";
    }
    return {};
}
} // namespace

QIcon icon(Picture picture)
{
    const QIcon own = Artwork::picture(fileOf(picture));
    // Where the desktop's theme has an icon that means the same, it is the one the user knows.
    switch (picture) {
    case Picture::Browse:
        return QIcon::fromTheme(u"document-open"_s, own);
    case Picture::Test:
        return QIcon::fromTheme(u"media-playback-start"_s, own);
    default:
        return own;
    }
}

QIcon tabPicture(int page)
{
    static constexpr Picture kTabs[] = {Picture::EventsTab, Picture::ParametersTab, Picture::StickerTab,
                                        Picture::ConnectionTab};
    if (page < 0 || page >= 4)
        return {};
    return icon(kTabs[page]);
}

} // namespace EditPictures

void EditPictures::dress(QAbstractButton* button, Picture picture)
{
    button->setIcon(icon(picture));
    // Reached by Tab on every desktop, also where the theme sends Tab only to the controls that take clicks too.
    button->setFocusPolicy(Qt::StrongFocus);
    if (button->text().isEmpty() && button->accessibleName().isEmpty())
        button->setAccessibleName(button->toolTip());
}

PictureView::PictureView(EditPictures::Picture picture, int side, QWidget* parent)
    : QWidget(parent), m_picture(picture), m_icon(EditPictures::icon(picture)), m_side(side)
{
    setFixedSize(side, side);
}

QSize PictureView::sizeHint() const
{
    return {m_side, m_side};
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_icon.paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
