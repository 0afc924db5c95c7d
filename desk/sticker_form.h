// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/settings.h"

#include <QPoint>
#include <QWidget>

class ColorPicker;
class FontPicker;
class QAction;
class QLabel;
class QMenu;

// The sticker: a borderless note on the desktop showing the user's text in its own font on its own colour,
// exactly as large as its text (an empty note shows a grey hint at a size that can be found). It can be dragged with
// the left button; its menu hides it and changes its font and colour. Its settings are saved when it is destroyed at
// the end of the program.
class TStickerForm : public QWidget
{
    Q_OBJECT
public:
    TStickerForm(Settings& settings, FontPicker& fonts, ColorPicker& colors, QWidget* parent = nullptr);
    ~TStickerForm() override;

    // The size of a note with `text` in `font`: as wide as its longest line and as high as its lines. An empty
    // text measures as one space, so the note never vanishes.
    static QSize noteSize(const QFont& font, const QString& text);

    // The hint an empty note shows so it can be found (in a shade of the note's colour); never stored as its text.
    static QString emptyHint();
    // Shows `StickerText` and fits the window to it (after the Properties dialog changed the text); a hidden
    // note is fitted when it is shown.
    void applyText();
    // Fits a note that was changed while hidden to its text (its size is needed before it is shown).
    void ensureFitted();
    void setVisible(bool visible) override;
    // The sticker's font and colour, changed from here or from the Properties dialog.
    void setNoteFont(const QFont& font, const QColor& textColor);
    void setNoteColor(const QColor& color);
    QFont noteFont() const;
    QColor noteTextColor() const;
    QColor noteColor() const;

    void StickerLabelMouseDown(Qt::MouseButtons buttons, QPoint pos);
    void StickerLabelMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void StHideItemClick();
    void StFontItemClick();
    void StColorItemClick();

    QLabel* StickerLabel;
    QMenu* StickerPopupMenu;
    QAction* StHideItem;
    QAction* StSep;
    QAction* StFontItem;
    QAction* StColorItem;

signals:
    // The user hid the sticker from its menu or closed it.
    void hiddenByUser();
    // The sticker's font or colour changed (an open Properties dialog follows it in its preview).
    void noteFontChanged(const QFont& font, const QColor& textColor);
    void noteColorChanged(const QColor& color);
    // The sticker is being destroyed at the end of the program: its settings are to be saved now.
    void saveRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The text's colour: the chosen one, or for the hint one read from the note's colour.
    void applyTextColor();
    void FormClose();
    void FormDestroy();
    void fitToText();

    Settings& m_settings;
    FontPicker& m_fonts;
    ColorPicker& m_colors;
    QColor m_textColor;
    QPoint m_grab;
    bool m_fitted = false;
};
