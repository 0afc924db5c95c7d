// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/performance_record.h"

#include <QAbstractTableModel>
#include <QList>

// The performance record as a table, newest first: when, the event, its action, what happened. Rows are read a
// page at a time as a view scrolls to them (canFetchMore/fetchMore), so a record of many thousand entries opens at
// once; new entries and outcomes show as the record notes them.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        WhenColumn,
        EventColumn,
        ActionColumn,
        OutcomeColumn,
        ColumnCount
    };
    // The role that gives a row's entry id (qint64), and whether it failed (bool).
    static constexpr int IdRole = Qt::UserRole;
    static constexpr int FailedRole = Qt::UserRole + 1;
    static constexpr int kPageSize = 200;

    explicit HistoryModel(const PerformanceRecord& record, QObject* parent = nullptr);

    // Shows only the entries `filter` lets through, from the newest again.
    void setFilter(const PerformanceFilter& filter);
    PerformanceFilter filter() const { return m_filter; }
    // The entry of a row.
    const Performance& entryAt(int row) const { return m_rows.at(row); }
    // Every entry the filter lets through, newest first (for Export: not only the rows read so far).
    QList<Performance> allEntries() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void recordChanged(qint64 id);
    bool passes(const Performance& entry) const;

    const PerformanceRecord& m_record;
    PerformanceFilter m_filter;
    QList<Performance> m_rows; // newest first, ids descending
    bool m_more = true;        // the record may hold older entries than the last row
};
