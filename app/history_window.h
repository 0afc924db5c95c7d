// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class HistoryModel;
class PerformanceRecord;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;

// "History": what became of each performance, newest first, over the performance record. A filter by event and
// by "Failures only"; "Copy" puts the selected rows (or, with none selected, every row the filter shows) on the
// clipboard as text, and "Export..." writes them to a CSV file. The rows are read as the list scrolls, so the
// window opens at once however long the record is.
class HistoryWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HistoryWindow(const PerformanceRecord& record, QWidget* parent = nullptr);

    // Tests: the next export writes to this path (nothing meaning Cancel) without showing a file dialog.
    static void setNextExportPath(std::optional<QString> path);

    void HistEventComboChange();
    void HistCopyButtonClick();
    void HistExportButtonClick();

    QComboBox* HistEventCombo;
    QCheckBox* HistFailuresCheckBox;
    QTableView* HistView;
    QPushButton* HistCopyButton;
    QPushButton* HistExportButton;
    QPushButton* HistCloseButton;

private:
    const PerformanceRecord& m_record;
    HistoryModel* m_model;
};
