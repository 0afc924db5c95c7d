// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/check_frame.h"

#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {
constexpr int kTitleIndent = 8; // from the frame's left edge to the title
constexpr int kTitleGap = 3;    // the frame line stops this far either side of the title
constexpr int kSide = 10;       // inner margin left and right
constexpr int kBottom = 8;      // inner margin under the contents
constexpr int kUnderTitle = 4;  // between the title and the contents
} // namespace

CheckFrame::CheckFrame(QWidget* parent) : QWidget(parent)
{
}

CheckFrame::CheckFrame(QCheckBox* title, QWidget* parent) : QWidget(parent)
{
    setTitleBox(title);
}

// `title` must not be null: it is dereferenced at once. It is reparented and shown, then the
// margins and its place follow its size hint.
void CheckFrame::setTitleBox(QCheckBox* title)
{
    m_title = title;
    m_title->setParent(this);
    m_title->show();
    updateMargins();
    placeTitle();
}

void CheckFrame::updateMargins()
{
    if (!m_title)
        return;
    // The contents start below the title. A title 20 px high gives a top margin of 24.
    setContentsMargins(kSide, m_title->sizeHint().height() + kUnderTitle, kSide, kBottom);
}

void CheckFrame::placeTitle()
{
    if (!m_title)
        return;
    const QSize hint = m_title->sizeHint();
    // The title sits at x = 11 (indent 8 plus gap 3), at the very top, at its hinted size.
    m_title->setGeometry(kTitleIndent + kTitleGap, 0, hint.width(), hint.height());
}

int CheckFrame::styleFrameInset() const
{
    // A value of -1 means not yet measured. event() resets it on a font or style change.
    if (m_inset >= 0)
        return m_inset;
    // Draw the frame once on a sample and find its upper line.
    constexpr int kProbeWidth = 48;
    constexpr int kProbeHeight = 96;
    QImage probe(kProbeWidth, kProbeHeight, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = probe.rect();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, this);
    }
    m_inset = 0;
    // The middle column is scanned from the top. The first row with any alpha is the inset, and a
    // frame that leaves the column transparent gives 0.
    for (int y = 0; y < kProbeHeight; ++y) {
        if (qAlpha(probe.pixel(kProbeWidth / 2, y)) > 0) {
            m_inset = y;
            break;
        }
    }
    return m_inset;
}

QRect CheckFrame::frameRect() const
{
    const int line = m_title ? m_title->sizeHint().height() / 2 : 0;
    // The top is moved so the style's line lands at the title's middle. With a title 20 px high
    // and an inset of 6, the rect starts at 10 − 6 = 4, and the style draws its line at 4 + 6 =
    // 10.
    return rect().adjusted(0, line - styleFrameInset(), 0, 0);
}

QSize CheckFrame::sizeHint() const
{
    const QSize inner = QWidget::sizeHint();
    if (!m_title)
        return inner;
    // The title plus 11 px on each side must fit: a 60 px title needs at least 82.
    return {std::max(inner.width(), m_title->sizeHint().width() + 2 * (kTitleIndent + kTitleGap)), inner.height()};
}

QSize CheckFrame::minimumSizeHint() const
{
    const QSize inner = QWidget::minimumSizeHint();
    if (!m_title)
        return inner;
    return {std::max(inner.width(), m_title->sizeHint().width() + 2 * (kTitleIndent + kTitleGap)), inner.height()};
}

bool CheckFrame::event(QEvent* event)
{
    // The base class handles the event first; the cache is then dropped and the title remeasured.
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_inset = -1;
        updateMargins();
        placeTitle();
    }
    return done;
}

void CheckFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTitle();
}

void CheckFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The frame line is left open where the title sits on it.
    const QRect title = !m_title ? QRect() : m_title->geometry().adjusted(-kTitleGap, 0, kTitleGap, 0);
    // The title's rectangle, widened by kTitleGap each side, is cut out of the clip. Without a
    // title the rectangle is empty and nothing is cut.
    painter.setClipRegion(QRegion(rect()) - QRegion(title));
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = frameRect();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.frameShape = QFrame::StyledPanel;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, this);
}
