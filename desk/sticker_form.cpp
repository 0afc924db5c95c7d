// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/sticker_form.h"

#include "desk/menu_item.h"

#include "desk/desk_style.h"
#include "desk/font_picker.h"
#include "desk/window_system.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {
// The stored text separates its lines with CR LF; the label wants plain line feeds.
QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    return shown;
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;

// An empty note is still a place to find and right-click, not a sliver.
constexpr QSize kEmptyNoteSize(120, 60);

} // namespace

TStickerForm::TStickerForm(Settings& settings, FontPicker& fonts, ColorPicker& colors, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_settings(settings), m_fonts(fonts), m_colors(colors)
{
    setObjectName(u"StickerForm"_s);
    setWindowTitle(tr("Sticker"));

    StickerLabel = new QLabel(this);
    StickerLabel->setObjectName(u"StickerLabel"_s);
    StickerLabel->setTextFormat(Qt::PlainText);
    StickerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StickerLabel->setMargin(0);
    StickerLabel->setIndent(0);
    StickerLabel->setAutoFillBackground(false);
    StickerLabel->move(0, 0);
    // Every move over the note keeps its stored place current, with or without a button held.
    StickerLabel->setMouseTracking(true);
    StickerLabel->installEventFilter(this);

    StickerPopupMenu = new QMenu(this);
    StickerPopupMenu->setObjectName(u"StickerPopupMenu"_s);
    StHideItem = addMenuItem(StickerPopupMenu, u"StHideItem"_s, tr("&Hide"));
    StSep = StickerPopupMenu->addSeparator();
    StSep->setObjectName(u"StSep"_s);
    StFontItem = addMenuItem(StickerPopupMenu, u"StFontItem"_s, tr("&Font..."));
    StColorItem = addMenuItem(StickerPopupMenu, u"StColorItem"_s, tr("&Color..."));
    connect(StHideItem, &QAction::triggered, this, &TStickerForm::StHideItemClick);
    connect(StFontItem, &QAction::triggered, this, &TStickerForm::StFontItemClick);
    connect(StColorItem, &QAction::triggered, this, &TStickerForm::StColorItemClick);

    StickerLabel->setFont(
        DeskStyle::makeFont(m_settings.StickerFName, m_settings.StickerFSize,
                            {m_settings.StickerFB, m_settings.StickerFI, m_settings.StickerFU, m_settings.StickerFS}));
    m_textColor = DeskStyle::colorFromPacked(m_settings.StickerFColor);
    applyText();
    move(m_settings.StickerLeft, m_settings.StickerTop);
    DeskStyle::setBackground(*this, DeskStyle::colorFromPacked(m_settings.StickerColor));
    if (m_settings.ShowSticker)
        show();
}

TStickerForm::~TStickerForm()
{
    FormDestroy();
}

QSize TStickerForm::noteSize(const QFont& font, const QString& text)
{
    const QString measured = text.isEmpty() ? u" "_s : displayText(text);
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), kTextFlags, measured);
    return {qMax(1, bounds.width()), qMax(1, bounds.height())};
}

QString TStickerForm::emptyHint()
{
    return tr("Right-click to write a note");
}

void TStickerForm::fitToText()
{
    const bool empty = m_settings.StickerText.isEmpty();
    const QSize size =
        DeskStyle::boundedToScreen(empty ? noteSize(StickerLabel->font(), emptyHint()).expandedTo(kEmptyNoteSize)
                                         : noteSize(StickerLabel->font(), m_settings.StickerText),
                                   pos());
    StickerLabel->setFixedSize(size);
    setFixedSize(size);
    m_fitted = true;
}

void TStickerForm::ensureFitted()
{
    if (!m_fitted)
        fitToText();
}

void TStickerForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        ensureFitted();
        // The whole note is put on the desktop as it comes up (its size may have changed while hidden).
        move(DeskStyle::placeOnDesktop(pos(), size()));
    }
    QWidget::setVisible(visible);
}

void TStickerForm::applyText()
{
    // The hint is only shown: the stored text stays empty.
    const bool empty = m_settings.StickerText.isEmpty();
    StickerLabel->setText(empty ? emptyHint() : displayText(m_settings.StickerText));
    applyTextColor();
    // Measuring text loads the font machinery, which a program waiting with a hidden note does without: a
    // hidden note is fitted when it is next shown or measured.
    m_fitted = false;
    if (isVisible())
        fitToText();
}

void TStickerForm::applyTextColor()
{
    QPalette palette = StickerLabel->palette();
    // The hint is a soft shade of the note's own colour, just dark (or light) enough to be read on it.
    const QColor note = DeskStyle::colorFromPacked(m_settings.StickerColor);
    palette.setColor(QPalette::WindowText,
                     m_settings.StickerText.isEmpty() ? DeskStyle::readableOn(note, note) : m_textColor);
    StickerLabel->setPalette(palette);
}

void TStickerForm::setNoteFont(const QFont& font, const QColor& textColor)
{
    StickerLabel->setFont(font);
    m_textColor = textColor;
    applyText();

    const DeskStyle::FontStyle style = DeskStyle::styleOf(font);
    m_settings.StickerFName = font.family();
    m_settings.StickerFSize =
        DeskStyle::boundedPointSize(font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF()));
    m_settings.StickerFColor = DeskStyle::packedFromColor(textColor);
    m_settings.StickerFB = style.bold;
    m_settings.StickerFI = style.italic;
    m_settings.StickerFU = style.underline;
    m_settings.StickerFS = style.strikeOut;
    emit noteFontChanged(font, textColor);
}

void TStickerForm::setNoteColor(const QColor& color)
{
    m_settings.StickerColor = DeskStyle::packedFromColor(color);
    DeskStyle::setBackground(*this, color);
    applyTextColor();
    emit noteColorChanged(color);
}

QFont TStickerForm::noteFont() const
{
    return StickerLabel->font();
}

QColor TStickerForm::noteTextColor() const
{
    return m_textColor;
}

QColor TStickerForm::noteColor() const
{
    return DeskStyle::colorFromPacked(m_settings.StickerColor);
}

void TStickerForm::StickerLabelMouseDown(Qt::MouseButtons buttons, QPoint pos)
{
    if (!(buttons & Qt::LeftButton))
        return;
    m_grab = pos;
    if (!WindowSystem::placesWindows() && windowHandle())
        windowHandle()->startSystemMove();
}

void TStickerForm::StickerLabelMouseMove(Qt::MouseButtons buttons, QPoint pos)
{
    if (buttons & Qt::LeftButton) {
        QPoint place = this->pos();
        if (pos.x() != m_grab.x())
            place.rx() += pos.x() - m_grab.x();
        if (pos.y() != m_grab.y())
            place.ry() += pos.y() - m_grab.y();
        if (place != this->pos())
            move(place);
    }
    // Where the desktop does not tell a program its windows' places, the stored place is kept as it is.
    if (!WindowSystem::placesWindows())
        return;
    m_settings.StickerLeft = x();
    m_settings.StickerTop = y();
}

void TStickerForm::StHideItemClick()
{
    hide();
    emit hiddenByUser();
}

void TStickerForm::StFontItemClick()
{
    const std::optional<FontChoice> chosen = m_fonts.run(this, {noteFont(), m_textColor});
    if (chosen)
        setNoteFont(chosen->font, chosen->color);
}

void TStickerForm::StColorItemClick()
{
    const std::optional<QColor> chosen = m_colors.run(this, noteColor());
    if (chosen)
        setNoteColor(*chosen);
}

void TStickerForm::closeEvent(QCloseEvent* event)
{
    // Closing only hides the note; it lives until the program ends.
    FormClose();
    event->accept();
}

void TStickerForm::FormClose()
{
    emit hiddenByUser();
}

void TStickerForm::FormDestroy()
{
    m_settings.StickerFName = StickerLabel->font().family();
    emit saveRequested();
}

bool TStickerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != StickerLabel)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        StickerLabelMouseDown(mouse->buttons(), mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        StickerLabelMouseMove(mouse->buttons(), mouse->position().toPoint());
        return true;
    }
    case QEvent::ContextMenu:
        StickerPopupMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}
