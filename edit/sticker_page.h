// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "edit/properties_services.h"
#include "edit/ui_sticker_page.h"

#include <QWidget>

// The "Sticker" page of the Properties dialog: the desktop note, its font and colour. The note's text box shows
// the text in the sticker's own font on the sticker's colour. The text and "&Show sticker on startup" reach the
// settings only at OK; "&Font..." and "&Color..." change the sticker at once, and Cancel does not take that back.
class StickerPage : public QWidget, public Ui::StickerPage
{
    Q_OBJECT
public:
    StickerPage(const PropertiesServices& services, QWidget* parent = nullptr);

    // The text box takes the sticker's font and colour (at opening, before the event page is filled).
    void fillLook();
    // The text box and the check box take the stored note (at opening, after the event page).
    void fillNote();
    // Takes the note over into the settings and shows it on the sticker (OK).
    void takeOver();

    // The text of the box as stored: its lines separated by CR LF, nothing added at the end.
    QString noteText() const;

    void cfgStickerFontButtonClick();
    void cfgStickerColorButtonClick();

private:
    // The text box previews the note.
    void showFont(const QFont& font, const QColor& textColor);
    void showColor(const QColor& color);

    PropertiesServices m_s;
};
