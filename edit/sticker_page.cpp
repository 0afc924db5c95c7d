// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/sticker_page.h"

#include "settings/setting_limits.h"
#include "settings/settings.h"
#include "desk/desk_style.h"
#include "desk/font_picker.h"
#include "desk/sticker_form.h"

#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {
// The stored note separates its lines with CR LF (or a lone CR); the box wants line feeds.
QString boxText(const QString& stored)
{
    QString text = stored;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}
} // namespace

StickerPage::StickerPage(const PropertiesServices& services, QWidget* parent) : QWidget(parent), m_s(services)
{
    setupUi(this);
    connect(cfgStickerFontButton, &QPushButton::clicked, this, &StickerPage::cfgStickerFontButtonClick);
    connect(cfgStickerColorButton, &QPushButton::clicked, this, &StickerPage::cfgStickerColorButtonClick);
    // Both change the sticker itself, which the dialog is always given in the running program.
    cfgStickerFontButton->setEnabled(m_s.sticker && m_s.fonts);
    cfgStickerColorButton->setEnabled(m_s.sticker && m_s.colors);
    // A change made from the sticker's own menu shows here too.
    if (m_s.sticker) {
        connect(m_s.sticker, &TStickerForm::noteFontChanged, this, &StickerPage::showFont);
        connect(m_s.sticker, &TStickerForm::noteColorChanged, this, &StickerPage::showColor);
    }
}

void StickerPage::fillLook()
{
    if (m_s.sticker) {
        showFont(m_s.sticker->noteFont(), m_s.sticker->noteTextColor());
        showColor(m_s.sticker->noteColor());
        return;
    }
    const Settings& s = *m_s.settings;
    showFont(DeskStyle::makeFont(s.StickerFName, s.StickerFSize, {s.StickerFB, s.StickerFI, s.StickerFU, s.StickerFS}),
             DeskStyle::colorFromPacked(s.StickerFColor));
    showColor(DeskStyle::colorFromPacked(s.StickerColor));
}

void StickerPage::fillNote()
{
    cfgStickerMemo->clear();
    cfgStickerMemo->setPlainText(boxText(m_s.settings->StickerText));
    cfgShowStickerCheckBox->setChecked(m_s.settings->ShowSticker);
}

QString StickerPage::noteText() const
{
    // The raw text keeps what the user typed (no-break spaces included); its paragraph and line separators
    // become the stored line breaks.
    QString text = cfgStickerMemo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    text.replace(QChar::LineSeparator, u"\r\n"_s);
    return text;
}

void StickerPage::takeOver()
{
    // A note pasted from a large file is cut: the settings file holds it whole on every save.
    m_s.settings->StickerText = SettingLimits::boundNote(noteText());
    m_s.settings->ShowSticker = cfgShowStickerCheckBox->isChecked();
    // The sticker shows the new text at its new size; it is neither shown nor hidden.
    if (m_s.sticker)
        m_s.sticker->applyText();
}

void StickerPage::cfgStickerFontButtonClick()
{
    if (!m_s.sticker || !m_s.fonts)
        return;
    TStickerForm& sticker = *m_s.sticker;
    const std::optional<FontChoice> chosen = m_s.fonts->run(this, {sticker.noteFont(), sticker.noteTextColor()});
    if (!chosen)
        return;
    // The sticker takes the font, fits itself to it and keeps it in the settings.
    sticker.setNoteFont(chosen->font, chosen->color);
    showFont(sticker.noteFont(), sticker.noteTextColor());
}

void StickerPage::cfgStickerColorButtonClick()
{
    if (!m_s.sticker || !m_s.colors)
        return;
    TStickerForm& sticker = *m_s.sticker;
    const std::optional<QColor> chosen = m_s.colors->run(this, DeskStyle::colorFromPacked(m_s.settings->StickerColor));
    if (!chosen)
        return;
    sticker.setNoteColor(*chosen);
    showColor(sticker.noteColor());
}

void StickerPage::showFont(const QFont& font, const QColor& textColor)
{
    cfgStickerMemo->setFont(font);
    QPalette palette = cfgStickerMemo->palette();
    palette.setColor(QPalette::Text, textColor);
    cfgStickerMemo->setPalette(palette);
}

void StickerPage::showColor(const QColor& color)
{
    QPalette palette = cfgStickerMemo->palette();
    palette.setColor(QPalette::Base, color);
    cfgStickerMemo->setPalette(palette);
}
