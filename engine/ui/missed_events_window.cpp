#include "engine/ui/missed_events_window.h"

#include "engine/event_texts.h"
#include "engine/missed_events.h"
#include "engine/time_text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
std::optional<bool> g_nextAnswer;

QString dueText(const EventRecord& r)
{
    return QLocale::system().toString(r.date(EvField::EvDate), shortDateFormat()) + u' ' +
           longTimeText(r.time(EvField::EvTime));
}
} // namespace

void MissedEventsWindow::setNextAnswer(std::optional<bool> answer)
{
    g_nextAnswer = answer;
}

MissedEventsWindow::MissedEventsWindow(MissedEvents& list, QWidget* parent) : QWidget(parent, Qt::Window), m_list(list)
{
    setObjectName(u"missedForm"_s);
    setWindowTitle(u"Missed events"_s);
    setAttribute(Qt::WA_QuitOnClose, false);

    missedList = new QTableWidget(0, ColumnCount, this);
    missedList->setObjectName(u"missedList"_s);
    missedList->setHorizontalHeaderLabels({u"Event"_s, u"Missed at"_s, u"Action"_s, u"Times"_s, QString(), QString()});
    missedList->verticalHeader()->hide();
    missedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    missedList->setSelectionMode(QAbstractItemView::NoSelection);
    missedList->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    missedList->horizontalHeader()->setSectionResizeMode(ActionColumn, QHeaderView::Stretch);

    runAllButton = new QPushButton(u"&Run all"_s, this);
    runAllButton->setObjectName(u"runAllButton"_s);
    dismissAllButton = new QPushButton(u"&Dismiss all"_s, this);
    dismissAllButton->setObjectName(u"dismissAllButton"_s);
    auto* closeButton = new QPushButton(u"&Close"_s, this);
    closeButton->setObjectName(u"closeButton"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(runAllButton);
    buttons->addWidget(dismissAllButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(missedList);
    layout->addLayout(buttons);
    resize(640, 260);

    connect(runAllButton, &QPushButton::clicked, &m_list, &MissedEvents::runAll);
    connect(dismissAllButton, &QPushButton::clicked, &m_list, &MissedEvents::dismissAll);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_list, &MissedEvents::changed, this, &MissedEventsWindow::refill);
    refill();
}

void MissedEventsWindow::refill()
{
    const QList<MissedEvent>& entries = m_list.entries();
    missedList->setRowCount(0);
    missedList->setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const MissedEvent& m = entries[row];
        missedList->setItem(row, NameColumn, new QTableWidgetItem(m.record.text(EvField::EvName)));
        missedList->setItem(row, DueColumn, new QTableWidgetItem(dueText(m.record)));
        missedList->setItem(row, ActionColumn, new QTableWidgetItem(EventTexts::actionText(m.record)));
        missedList->setItem(row, CountColumn, new QTableWidgetItem(QLocale::system().toString(m.count)));
        auto* run = new QPushButton(u"Run now"_s, missedList);
        run->setObjectName(u"runNowButton"_s);
        auto* dismiss = new QPushButton(u"Dismiss"_s, missedList);
        dismiss->setObjectName(u"dismissButton"_s);
        // Every change of the list fills the rows anew, so a row's buttons always know their row.
        connect(run, &QPushButton::clicked, this, [this, row] { runRow(row); });
        connect(dismiss, &QPushButton::clicked, this, [this, row] { m_list.dismiss(row); });
        missedList->setCellWidget(row, RunColumn, run);
        missedList->setCellWidget(row, DismissColumn, dismiss);
    }
    runAllButton->setEnabled(
        std::any_of(entries.begin(), entries.end(), [](const auto& m) { return !m.isShutdown(); }));
    dismissAllButton->setEnabled(!entries.isEmpty());
    if (entries.isEmpty())
        hide();
}

void MissedEventsWindow::runRow(int row)
{
    if (row < 0 || row >= m_list.entries().size())
        return;
    const MissedEvent& m = m_list.entries()[row];
    if (m.isShutdown() && !confirmShutdown(m.record.text(EvField::EvName)))
        return;
    m_list.runNow(row);
}

bool MissedEventsWindow::confirmShutdown(const QString& name)
{
    if (g_nextAnswer) {
        const bool answer = *g_nextAnswer;
        g_nextAnswer.reset();
        return answer;
    }
    return QMessageBox::question(this, u"Missed events"_s,
                                 u"\u201c%1\u201d ends your session or turns the computer off. Run it now?"_s.arg(name),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
