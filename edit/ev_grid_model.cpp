// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/ev_grid_model.h"

#include "engine/event_table.h"
#include "engine/time_text.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

using namespace Qt::StringLiterals;

EvGridModel::EvGridModel(EvTable& table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_rows(table.recordCount())
{
    // Every change of the table comes through tableChanged as a full reset, and the grid view
    // answers each reset by selecting the cursor's row again.
    connect(&m_table, &EvTable::contentsChanged, this, &EvGridModel::tableChanged);
}

void EvGridModel::tableChanged()
{
    // The table tells of a change only after it happened, and any row may have moved: start over.
    beginResetModel();
    // The new count is taken between the begin and the end of the reset, so the views ask for rows
    // only after it matches the table.
    m_rows = m_table.recordCount();
    endResetModel();
}

int EvGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int EvGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const EventRecord& EvGridModel::recordAt(int row) const
{
    // While the current event is being edited, its row shows the table's current record with the
    // pending values, not the stored row at that position.
    if (m_table.state() == EvTable::State::Edit && row == m_table.position())
        return m_table.current();
    return m_table.at(row);
}

EvGridModel::CellParams EvGridModel::EvGridGetCellParams(const EventRecord& record)
{
    CellParams params;
    params.grey = record.flag(EvField::EvInactive);
    params.strikeOut = record.flag(EvField::EvDelete);
    params.underline = record.flag(EvField::EvRec);
    return params;
}

QVariant EvGridModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // Rows may have left the table before the reset arrives, so a row beyond the table's count
    // shows nothing rather than reading past its end.
    if (row >= m_table.recordCount())
        return {};
    const EventRecord& record = recordAt(row);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return record.text(EvField::EvName);
        case DateColumn:
            if (record.isNull(EvField::EvDate))
                return QString();
            return QLocale::system().toString(record.date(EvField::EvDate), QLocale::ShortFormat);
        case TimeColumn:
            if (record.isNull(EvField::EvTime))
                return QString();
            return longTimeText(record.time(EvField::EvTime));
        default:
            return {};
        }
    case Qt::FontRole: {
        const CellParams params = EvGridGetCellParams(record);
        // With no flag set, no font is returned and the view keeps its own; a deleted recurring
        // event gets a font both struck out and underlined.
        if (!params.strikeOut && !params.underline)
            return {};
        QFont font;
        font.setStrikeOut(params.strikeOut);
        font.setUnderline(params.underline);
        return font;
    }
    case Qt::ForegroundRole: {
        // The colours are read from the application's palette each time they are asked for, so a
        // new theme shows on the next repaint.
        const QPalette palette = QGuiApplication::palette();
        if (EvGridGetCellParams(record).grey)
            return palette.brush(QPalette::Disabled, QPalette::Text);
        return palette.brush(QPalette::Active, QPalette::WindowText);
    }
    default:
        return {};
    }
}

QVariant EvGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical titles and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case DateColumn:
        return tr("Date");
    case TimeColumn:
        return tr("Time");
    default:
        return {};
    }
}

Qt::ItemFlags EvGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without ItemIsEditable, cells can be selected but never edited in place.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void EvGridModel::currentRecordEdited()
{
    const int row = m_table.position();
    // No current event (-1), or a row beyond the count the views were last told of, would give
    // indexes the views do not know, so nothing is signalled.
    if (row < 0 || row >= m_rows)
        return;
    // Only the current row's cells are redrawn, with no reset, so the selection and scroll
    // position stay as they are.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}
