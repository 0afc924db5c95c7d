// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/history_window.h"

#include "engine/history_model.h"
#include "engine/history_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Outer value empty: no path was set, and the export shows the file dialog. Inner value empty: the
// next export acts as Cancel. Each export uses a set value once and clears it.
std::optional<std::optional<QString>>& nextExportPath()
{
    static std::optional<std::optional<QString>> path;
    return path;
}

QPushButton* addButton(QHBoxLayout* row, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Not auto-default, so a button that takes the focus does not become the button that Enter
    // presses.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}
} // namespace

// Qt::Window makes the dialog a top-level window even with a parent. Only a reference to the
// record is kept, so the record must outlive this window.
HistoryWindow::HistoryWindow(const PerformanceRecord& record, QWidget* parent)
    : QDialog(parent, Qt::Window), m_record(record), m_model(new HistoryModel(record, this))
{
    setObjectName(u"HistForm"_s);
    setWindowTitle(tr("History"));

    HistEventCombo = new QComboBox;
    HistEventCombo->setObjectName(u"HistEventCombo"_s);
    HistEventCombo->setAccessibleName(tr("Event")); // a screen reader's name for a list without a label
    // The first item carries an empty string as its data and every other item an event's uid; the
    // current item's data is what the filter gets.
    HistEventCombo->addItem(tr("All events"), QString());
    for (const auto& [uid, name] : record.events())
        HistEventCombo->addItem(name, uid);
    HistFailuresCheckBox = new QCheckBox(tr("Failures only"));
    HistFailuresCheckBox->setObjectName(u"HistFailuresCheckBox"_s);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(HistEventCombo, 1);
    filterRow->addWidget(HistFailuresCheckBox);

    HistView = new QTableView;
    HistView->setObjectName(u"HistView"_s);
    HistView->setAccessibleName(tr("History"));
    HistView->setModel(m_model);
    HistView->setSelectionBehavior(QAbstractItemView::SelectRows);
    HistView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HistView->setWordWrap(false);
    HistView->verticalHeader()->hide();
    // Widths from the font, not from the contents: measuring the contents would read every row.
    HistView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One text line plus 6 pixels: a font 17 pixels high gives rows 23 pixels high.
    HistView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // With an 'M' 10 pixels wide the first three columns are 130, 120 and 160 pixels, and the last
    // stretches to the edge.
    const int em = fontMetrics().horizontalAdvance(u'M');
    HistView->setColumnWidth(HistoryModel::WhenColumn, em * 13);
    HistView->setColumnWidth(HistoryModel::EventColumn, em * 12);
    HistView->setColumnWidth(HistoryModel::ActionColumn, em * 16);
    HistView->horizontalHeader()->setStretchLastSection(true);

    auto* buttonRow = new QHBoxLayout;
    HistCopyButton = addButton(buttonRow, u"HistCopyButton"_s, tr("Copy"));
    HistExportButton = addButton(buttonRow, u"HistExportButton"_s, tr("Export..."));
    buttonRow->addStretch(1);
    HistCloseButton = addButton(buttonRow, u"HistCloseButton"_s, tr("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(HistView, 1);
    layout->addLayout(buttonRow);
    // Opens 70 'M' widths wide and 30 text lines high.
    resize(em * 70, fontMetrics().height() * 30);

    // Both filter controls run the same slot, which reads both of them afresh whichever one
    // changed.
    connect(HistEventCombo, &QComboBox::currentIndexChanged, this, &HistoryWindow::HistEventComboChange);
    connect(HistFailuresCheckBox, &QCheckBox::toggled, this, &HistoryWindow::HistEventComboChange);
    connect(HistCopyButton, &QPushButton::clicked, this, &HistoryWindow::HistCopyButtonClick);
    connect(HistExportButton, &QPushButton::clicked, this, &HistoryWindow::HistExportButtonClick);
    connect(HistCloseButton, &QPushButton::clicked, this, &QDialog::close);
}

void HistoryWindow::setNextExportPath(std::optional<QString> path)
{
    nextExportPath() = std::move(path);
}

void HistoryWindow::HistEventComboChange()
{
    m_model->setFilter({HistEventCombo->currentData().toString(), HistFailuresCheckBox->isChecked()});
}

void HistoryWindow::HistCopyButtonClick()
{
    // Selection is by whole rows, so each selected row appears once. The rows come in the order
    // they were selected, and sorting them by row keeps the copied text in the list's order.
    QModelIndexList rows = HistView->selectionModel()->selectedRows();
    QList<Performance> entries;
    if (rows.isEmpty()) {
        entries = m_model->allEntries();
    } else {
        std::sort(rows.begin(), rows.end(),
                  [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        for (const QModelIndex& row : std::as_const(rows))
            entries.append(m_model->entryAt(row.row()));
    }
    QApplication::clipboard()->setText(HistoryTexts::listText(entries));
}

void HistoryWindow::HistExportButtonClick()
{
    QString path;
    // A path set for tests is taken once and cleared, so the next export shows the dialog again.
    // An empty inner value gives an empty path, which returns below as a Cancel would.
    if (nextExportPath()) {
        path = nextExportPath()->value_or(QString());
        nextExportPath().reset();
    } else {
        path = QFileDialog::getSaveFileName(this, tr("Export history"), u"history.csv"_s,
                                            tr("CSV files (*.csv);;All files (*)"));
    }
    if (path.isEmpty())
        return;
    // QSaveFile writes into a temporary file and replaces the target only on commit, so a failed
    // export leaves an existing file as it was.
    QSaveFile file(path);
    // The export takes every entry the filter shows, whatever is selected, encoded as UTF-8.
    const QByteArray bytes = HistoryTexts::csv(m_model->allEntries()).toUtf8();
    // A short write counts as a failure. Without a commit, QSaveFile discards its temporary file
    // when it goes out of scope.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    // open() shows the box without waiting, and WA_DeleteOnClose deletes it once it is closed.
    // errorString still gives the reason from the step that failed.
    auto* box = new QMessageBox(QMessageBox::Warning, u"Nudgel"_s,
                                tr("%1 cannot be written: %2").arg(path, file.errorString()), QMessageBox::Ok, this);
    box->setObjectName(u"HistExportError"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
