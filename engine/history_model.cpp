// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/history_model.h"

#include "engine/history_texts.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

HistoryModel::HistoryModel(const PerformanceRecord& record, QObject* parent)
    : QAbstractTableModel(parent), m_record(record)
{
    connect(&m_record, &PerformanceRecord::changed, this, &HistoryModel::recordChanged);
    fetchMore({});
}

void HistoryModel::setFilter(const PerformanceFilter& filter)
{
    // The first page comes with the reset, so a view never sees the list empty in between.
    beginResetModel();
    m_filter = filter;
    m_rows = m_record.latest(kPageSize, 0, m_filter);
    m_more = m_rows.size() == kPageSize;
    endResetModel();
}

QList<Performance> HistoryModel::allEntries() const
{
    return m_record.latest(std::numeric_limits<int>::max(), 0, m_filter);
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Performance& p = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case WhenColumn:
            return HistoryTexts::whenLocal(p);
        case EventColumn:
            return p.name;
        case ActionColumn:
            return p.action;
        case OutcomeColumn:
            return HistoryTexts::outcomeText(p, HistoryTexts::Wording::Shown);
        default:
            return {};
        }
    case IdRole:
        return p.id;
    case FailedRole:
        return PerformanceFilter::isFailure(p.kind);
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case WhenColumn:
        return tr("When");
    case EventColumn:
        return tr("Event");
    case ActionColumn:
        return tr("Action");
    case OutcomeColumn:
        return tr("What happened");
    default:
        return {};
    }
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_more;
}

void HistoryModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !m_more)
        return;
    const QList<Performance> page = m_record.latest(kPageSize, m_rows.isEmpty() ? 0 : m_rows.constLast().id, m_filter);
    m_more = page.size() == kPageSize;
    if (page.isEmpty())
        return;
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    m_rows.append(page);
    endInsertRows();
}

bool HistoryModel::passes(const Performance& entry) const
{
    return (m_filter.uid.isEmpty() || entry.uid == m_filter.uid) &&
           (!m_filter.failuresOnly || PerformanceFilter::isFailure(entry.kind));
}

void HistoryModel::recordChanged(qint64 id)
{
    // Rows are ordered by id, newest first: a row already shown is found by a binary search.
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), id,
                                     [](const Performance& p, qint64 wanted) { return p.id > wanted; });
    const bool shown = it != m_rows.end() && it->id == id;
    const std::optional<Performance> entry = m_record.entry(id);
    const int row = static_cast<int>(it - m_rows.begin());
    if (shown) {
        if (entry && passes(*entry)) {
            *it = *entry;
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        } else {
            // Trimmed, or its outcome no longer passes the filter ("failures only" and a started entry that
            // failed is the other way round, handled below).
            beginRemoveRows({}, row, row);
            m_rows.erase(it);
            endRemoveRows();
        }
        return;
    }
    if (!entry || !passes(*entry))
        return;
    // A new entry, or an older one that now passes (a started entry that failed): shown in its place, unless it
    // lies beyond the rows read so far, where a later fetch finds it.
    if (it == m_rows.end() && m_more)
        return;
    beginInsertRows({}, row, row);
    m_rows.insert(it, *entry);
    endInsertRows();
}
