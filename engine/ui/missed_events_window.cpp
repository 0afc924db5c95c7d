// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ui/missed_events_window.h"

#include "engine/event_texts.h"
#include "engine/missed_events.h"
#include "engine/time_text.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// An answer set ahead of time for the next shutdown question. confirmShutdown uses it once and
// then asks the user again.
std::optional<bool> g_nextAnswer;

// The stored date and time in the user's short date and long time formats. Unlike occurrenceText,
// it does not look up the moment the alarm really reaches.
QString dueText(const EventRecord& r)
{
    return QLocale::system().toString(r.date(EvField::EvDate), shortDateFormat()) + u' ' +
           longTimeText(r.time(EvField::EvTime));
}

bool isButtonColumn(int column)
{
    return column == MissedEventsWindow::RunColumn || column == MissedEventsWindow::DismissColumn;
}
} // namespace

// The list's rows as a table model; each text is made when the view asks for it (only visible rows are asked).
class MissedEventsModel final : public QAbstractTableModel
{
    Q_DECLARE_TR_FUNCTIONS(MissedEventsModel)

public:
    // The model keeps only a reference, so the list must outlive it. Every call reads the rows
    // straight from the list, and nothing is cached.
    explicit MissedEventsModel(const MissedEvents& list, QObject* parent) : QAbstractTableModel(parent), m_list(list) {}

    // An empty reset: the model holds no copy, so telling the view that everything changed is
    // enough to make it ask again for the current rows.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat table, so only the invisible root has rows.
        return parent.isValid() ? 0 : static_cast<int>(m_list.entries().size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : MissedEventsWindow::ColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The row check covers a view that asks for a row the list no longer has.
        if (!index.isValid() || index.row() >= m_list.entries().size())
            return {};
        // Tooltips and screen readers get their own texts before the display text is considered.
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return spokenText(index, role);
        if (role != Qt::DisplayRole)
            return {};
        const MissedEvent& m = m_list.entries()[index.row()];
        switch (index.column()) {
        case MissedEventsWindow::NameColumn:
            return m.record.text(EvField::EvName);
        case MissedEventsWindow::DueColumn:
            return dueText(m.record);
        case MissedEventsWindow::ActionColumn:
            return EventTexts::shownActionText(m.record);
        case MissedEventsWindow::CountColumn:
            // An interrupted entry shows a word instead of its count, and the count is written in
            // the system locale.
            return m.interrupted ? tr("interrupted") : QLocale::system().toString(m.count);
        case MissedEventsWindow::RunColumn:
            return tr("Run now");
        case MissedEventsWindow::DismissColumn:
            return tr("Dismiss");
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // The two button columns have no title. Sections out of range get an empty string from
        // value().
        const QStringList titles = {tr("Event"), tr("Missed at"), tr("Action"), tr("Times"), QString(), QString()};
        return titles.value(section);
    }

private:
    // A row's buttons say which event they act on; a name or action too long for its column is read whole.
    QVariant spokenText(const QModelIndex& index, int role) const
    {
        // For the button columns this gives, for example, "Run Tea now" or "Dismiss Tea", so a
        // screen reader can tell one row's buttons from another's.
        const QString name = m_list.entries()[index.row()].record.text(EvField::EvName);
        switch (index.column()) {
        case MissedEventsWindow::RunColumn:
            return tr("Run %1 now").arg(name);
        case MissedEventsWindow::DismissColumn:
            return tr("Dismiss %1").arg(name);
        case MissedEventsWindow::NameColumn:
        case MissedEventsWindow::ActionColumn:
            return data(index, Qt::DisplayRole);
        default:
            // The due and count columns have no tooltip, but a screen reader still reads their
            // display text.
            return role == Qt::AccessibleTextRole ? data(index, Qt::DisplayRole) : QVariant();
        }
    }

    const MissedEvents& m_list;
};

namespace {
// Draws the "Run now" and "Dismiss" cells as push buttons and reports a click on one.
class RowButtonDelegate final : public QStyledItemDelegate
{
public:
    using Clicked = std::function<void(const QModelIndex&)>;
    RowButtonDelegate(Clicked clicked, QObject* parent) : QStyledItemDelegate(parent), m_clicked(std::move(clicked)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Cells outside the button columns are drawn as ordinary text.
        if (!isButtonColumn(index.column()))
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        button.text = index.data().toString();
        // The button looks pressed only while a mouse press on this same cell is held. The cell's
        // focus state is carried over, so the focused button shows it.
        button.state = QStyle::State_Enabled | (m_pressed == index ? QStyle::State_Sunken : QStyle::State_Raised) |
                       (option.state & QStyle::State_HasFocus);
        const QWidget* widget = option.widget;
        (widget ? widget->style() : QApplication::style())
            ->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!isButtonColumn(index.column()))
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionButton button;
        button.text = index.data().toString();
        // Sized as a push button around its label, so the columns that resize to their contents
        // leave room for the whole label.
        const QSize text = option.fontMetrics.size(Qt::TextShowMnemonic, button.text);
        const QWidget* widget = option.widget;
        return (widget ? widget->style() : QApplication::style())
            ->sizeFromContents(QStyle::CT_PushButton, &button, text, widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (!isButtonColumn(index.column()))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        if (event->type() == QEvent::KeyPress) {
            // Space presses the button in the cell that has the focus (Enter comes as the view's `activated`).
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
                return false;
            m_clicked(index);
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick)
            return true; // a double click on a button presses it once, with its first click
        // A press only remembers the cell; whether it was a click is decided on release.
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = index;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // As with a real button, a click counts only when the release is on the same cell as
            // the press and the pointer is still inside it. Releasing elsewhere cancels it.
            const bool clicked = m_pressed == index && option.rect.contains(static_cast<QMouseEvent*>(event)->pos());
            // Cleared on every release, so the pressed look ends whether or not it was a click.
            m_pressed = QPersistentModelIndex();
            if (clicked)
                m_clicked(index);
            return true;
        }
        // Other events on a button cell are left unhandled here, so the view can deal with them.
        return false;
    }

private:
    Clicked m_clicked;
    QPersistentModelIndex m_pressed;
};
} // namespace

// For tests: the next confirmShutdown returns this answer without showing a dialog.
void MissedEventsWindow::setNextAnswer(std::optional<bool> answer)
{
    g_nextAnswer = answer;
}

MissedEventsWindow::MissedEventsWindow(MissedEvents& list, QWidget* parent) : QWidget(parent, Qt::Window), m_list(list)
{
    setObjectName(u"missedForm"_s);
    setWindowTitle(tr("Missed events"));
    // Closing this window does not quit the program, even when it is the last window shown.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_model = new MissedEventsModel(m_list, this);
    missedList = new QTableView(this);
    missedList->setObjectName(u"missedList"_s);
    missedList->setModel(m_model);
    missedList->verticalHeader()->hide();
    missedList->setAccessibleName(tr("Missed events"));
    // Nothing is edited or selected here: the cells only show text, and the buttons act through
    // the delegate.
    missedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    missedList->setSelectionMode(QAbstractItemView::NoSelection);
    missedList->setWordWrap(false);
    // Tab leaves the list for the buttons below; the arrows move between its cells, and Space or Enter presses
    // the row button that has the focus.
    missedList->setTabKeyNavigation(false);
    // Both a click reported by the delegate and the view's activated signal come here. Activation
    // of any column other than the two button columns is ignored.
    const auto press = [this](const QModelIndex& index) {
        if (!isButtonColumn(index.column()))
            return;
        // Queued: the click's own handling ends before the list (and the model) changes.
        const int row = index.row();
        const bool run = index.column() == RunColumn;
        QMetaObject::invokeMethod(
            this, [this, row, run] { run ? runRow(row) : dismissRow(row); }, Qt::QueuedConnection);
    };
    // The delegate's parent is the view, so it lives as long as the list it draws.
    missedList->setItemDelegate(new RowButtonDelegate(press, missedList));
    connect(missedList, &QAbstractItemView::activated, this, press);
    // Column widths from the first rows only: measuring every row of a long list would take longer than showing it.
    missedList->horizontalHeader()->setResizeContentsPrecision(100);
    missedList->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The name and the action share what room is left, elided, with the whole text as a tooltip: a long name
    // never pushes the moment, the count or the buttons out of sight.
    missedList->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    missedList->horizontalHeader()->setSectionResizeMode(ActionColumn, QHeaderView::Stretch);
    // Rows keep a fixed height, so the view does not measure each one.
    missedList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    runAllButton = new QPushButton(tr("&Run all"), this);
    runAllButton->setObjectName(u"runAllButton"_s);
    dismissAllButton = new QPushButton(tr("&Dismiss all"), this);
    dismissAllButton->setObjectName(u"dismissAllButton"_s);
    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(u"closeButton"_s);

    auto* buttons = new QHBoxLayout;
    // The stretch pushes the three buttons to the right edge.
    buttons->addStretch();
    buttons->addWidget(runAllButton);
    buttons->addWidget(dismissAllButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(missedList);
    layout->addLayout(buttons);
    resize(640, 260);

    // Run all and Dismiss all act on the list directly. The window learns the outcome only through
    // the list's changed signal, which calls refill.
    connect(runAllButton, &QPushButton::clicked, &m_list, &MissedEvents::runAll);
    connect(dismissAllButton, &QPushButton::clicked, &m_list, &MissedEvents::dismissAll);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window just as the Close button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(&m_list, &MissedEvents::changed, this, &MissedEventsWindow::refill);
    // Filled once now, so the buttons start in the right state; an empty list hides the window at
    // once.
    refill();
}

void MissedEventsWindow::refill()
{
    // The view is reset first, so it never asks for rows the list has lost.
    m_model->reload();
    const QList<MissedEvent>& entries = m_list.entries();
    // Run all is enabled only while at least one entry is not a shutdown.
    runAllButton->setEnabled(
        std::any_of(entries.begin(), entries.end(), [](const auto& m) { return !m.isShutdown(); }));
    dismissAllButton->setEnabled(!entries.isEmpty());
    // With nothing left to show, the window only hides; it is neither closed nor deleted.
    if (entries.isEmpty())
        hide();
}

void MissedEventsWindow::runRow(int row)
{
    // The row comes from a queued call, so the list may have shrunk in between. A row out of range
    // is ignored.
    if (row < 0 || row >= m_list.entries().size())
        return;
    const MissedEvent& m = m_list.entries()[row];
    // A shutdown entry runs only after a yes. A no leaves it in the list untouched.
    if (m.isShutdown() && !confirmShutdown(m.record.text(EvField::EvName)))
        return;
    m_list.runNow(row);
}

void MissedEventsWindow::dismissRow(int row)
{
    m_list.dismiss(row);
}

bool MissedEventsWindow::confirmShutdown(const QString& name)
{
    // A preset answer is used once and then cleared, so the next question shows the dialog again.
    if (g_nextAnswer) {
        const bool answer = *g_nextAnswer;
        g_nextAnswer.reset();
        return answer;
    }
    // No is the default button, and any answer other than Yes, closing the box included, counts as
    // no.
    return QMessageBox::question(this, tr("Missed events"),
                                 tr("“%1” ends your session or turns the computer off. Run it now?").arg(name),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
