// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/ev_grid.h"

#include "edit/ev_grid_model.h"
#include "engine/event_table.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QTimer>

EvGridHeader::EvGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSectionResizeMode(QHeaderView::Interactive);
}

int EvGridHeader::markerRoom() const
{
    return fontMetrics().height();
}

void EvGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The base leaves the painter clipped to nothing; the marker is drawn with the painter as it came.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const SortMarker marker = markerOf(logicalIndex);
    if (marker == SortMarker::None || rect.width() < markerRoom())
        return;
    const qreal side = fontMetrics().height() * 0.45;
    const QPointF centre(rect.right() - markerRoom() / 2.0, rect.center().y() + 0.5);
    QPainterPath triangle;
    if (marker == SortMarker::Down) {
        triangle.moveTo(centre.x() - side / 2, centre.y() - side / 4);
        triangle.lineTo(centre.x() + side / 2, centre.y() - side / 4);
        triangle.lineTo(centre.x(), centre.y() + side / 4 + 1);
    } else {
        triangle.moveTo(centre.x() - side / 2, centre.y() + side / 4);
        triangle.lineTo(centre.x() + side / 2, centre.y() + side / 4);
        triangle.lineTo(centre.x(), centre.y() - side / 4 - 1);
    }
    triangle.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::WindowText));
    painter->drawPath(triangle);
    painter->restore();
}

QSize EvGridHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    size.rwidth() += markerRoom();
    return size;
}

EvGridView::EvGridView(EvTable& table, QWidget* parent)
    : QTableView(parent), m_table(table), m_model(new EvGridModel(table, this)), m_header(new EvGridHeader(this))
{
    setHorizontalHeader(m_header);
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->hide();
    // Every row is one line high; a fixed height keeps a long list quick to lay out and to scroll.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    keepSelectionVisible();

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rowChosen(current); });
    connect(m_model, &QAbstractItemModel::modelReset, this, &EvGridView::followCursor);
    connect(&m_table, &EvTable::afterScroll, this, &EvGridView::followCursor);
    followCursor();
}

void EvGridView::followCursor()
{
    const int row = m_table.position();
    m_following = true;
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex index = m_model->index(row, 0);
        if (selectionModel()->currentIndex().row() != row || !selectionModel()->isRowSelected(row))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else if (m_table.state() != EvTable::State::Insert) {
        selectionModel()->clear();
    }
    m_following = false;
}

void EvGridView::rowChosen(const QModelIndex& current)
{
    if (m_following || !current.isValid() || current.row() >= m_table.recordCount())
        return;
    // The view is in the middle of handling the click or key: the table moves once it is done, since moving
    // posts a pending edit, which may re-sort the rows under the view's feet.
    m_chosenId = m_model->recordAt(current.row()).id();
    if (m_movePending)
        return;
    m_movePending = true;
    QTimer::singleShot(0, this, [this] {
        m_movePending = false;
        // Choosing the row already current leaves a pending edit alone.
        if (m_table.positionOf(m_chosenId) != m_table.position())
            m_table.locate(m_chosenId);
    });
}

void EvGridView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // A new palette (the desktop's theme changed) brings back the faded inactive selection.
    if (event->type() == QEvent::PaletteChange)
        keepSelectionVisible();
}

void EvGridView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The selection looks the same with and without the focus, so the focus is drawn on its own: the style's
    // focus frame round the whole current row, as the keyboard reached it.
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    const QRect first = visualRect(m_model->index(current.row(), 0));
    const QRect last = visualRect(m_model->index(current.row(), m_model->columnCount() - 1));
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = first.united(last).adjusted(0, 0, -1, -1);
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(QPalette::Highlight);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void EvGridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void EvGridView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void EvGridView::keepSelectionVisible()
{
    QPalette p = palette();
    const QPalette::ColorRole roles[] = {QPalette::Highlight, QPalette::HighlightedText};
    bool changed = false;
    for (QPalette::ColorRole role : roles) {
        if (p.brush(QPalette::Inactive, role) != p.brush(QPalette::Active, role)) {
            p.setBrush(QPalette::Inactive, role, p.brush(QPalette::Active, role));
            changed = true;
        }
    }
    if (changed)
        setPalette(p);
}
