// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QAbstractTableModel>
#include <QFont>

class EvTable;
class EventRecord;

// The event list as a read-only table: one row per event in the table's current order, with the columns "Name",
// "Date" (short date of the user's locale) and "Time" (long time of the locale). The row of the event being edited
// shows its pending values. Each row's look tells the event's state: grey text when inactive, underlined when
// recurring, struck out when deleted on completion.
class EvGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        NameColumn,
        DateColumn,
        TimeColumn,
        ColumnCount
    };

    explicit EvGridModel(EvTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The record shown in a row.
    const EventRecord& recordAt(int row) const;

    // The look of a data cell: the font style of the row's event, and its text colour unless the row is selected
    // (a selected row keeps the colours of the selection).
    struct CellParams
    {
        bool strikeOut = false;
        bool underline = false;
        bool grey = false;
    };
    static CellParams EvGridGetCellParams(const EventRecord& record);

    // The current event's pending values changed: its row is drawn again.
    void currentRecordEdited();

private:
    void tableChanged();

    EvTable& m_table;
    int m_rows = 0; // as last announced: the table may change before the model hears of it
};
