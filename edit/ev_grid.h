// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QHeaderView>
#include <QTableView>

#include <functional>

class EvGridModel;
class EvTable;

// The sort marker a title cell of the event list shows.
enum class SortMarker
{
    None,
    Down, // ascending
    Up,   // descending
};

// The title row of the event list: its cells act as buttons, and the column of the active order shows a small
// triangle pointing down (ascending) or up (descending), drawn here so that it points the same way in every style.
class EvGridHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit EvGridHeader(QWidget* parent = nullptr);

    // Asked for each title cell as it is drawn.
    void setMarkerSource(std::function<SortMarker(int)> source) { m_markerOf = std::move(source); }
    SortMarker markerOf(int section) const { return m_markerOf ? m_markerOf(section) : SortMarker::None; }

    // Room kept at the right of a title cell for the marker.
    int markerRoom() const;
    // The width a title cell needs for its caption and the marker.
    int titleWidth(int section) const { return sectionSizeFromContents(section).width(); }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    std::function<SortMarker(int)> m_markerOf;
};

// The event list: a read-only grid over the event table that follows the table's cursor, and moves the cursor to
// the event the user selects. The selection stays visible while the grid does not have the focus; while it has
// the focus, the style's focus frame goes round the current row.
class EvGridView : public QTableView
{
    Q_OBJECT
public:
    EvGridView(EvTable& table, QWidget* parent = nullptr);

    EvGridModel* gridModel() const { return m_model; }
    EvGridHeader* titleRow() const { return m_header; }

    // Selects the row of the table's current event and scrolls it into view.
    void followCursor();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void rowChosen(const QModelIndex& current);
    void keepSelectionVisible();

    EvTable& m_table;
    EvGridModel* m_model;
    EvGridHeader* m_header;
    bool m_following = false;
    quint64 m_chosenId = 0;
    bool m_movePending = false;
};
