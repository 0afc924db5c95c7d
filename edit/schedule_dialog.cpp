#include "edit/schedule_dialog.h"

#include "engine/recurrence.h"
#include "platform/clock.h"
#include "engine/time_text.h"

#include "edit/page_style.h"
#include "edit/pickers.h"
#include "edit/spin_edit.h"
#include "engine/event_record.h"
#include "help/help_viewer.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSchedForm* SchedForm = nullptr;

namespace {
constexpr int kMostCount = 999;
} // namespace

TSchedForm::TSchedForm(const EventRecord& record, QDate eventDate, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    SchedForm = this;
    // Modal to its owner only: an application-modal dialog would also block the tray icon's own window, and
    // the tray menu must stay usable while it is open.
    setWindowModality(Qt::WindowModal);
    setObjectName(u"SchedForm"_s);
    setWindowTitle(u"Schedule"_s);

    const auto spin = [this](const QString& name) {
        auto* edit = new SpinEdit(0, kMostCount, this);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };
    RecMonthsEdit = spin(u"RecMonthsEdit"_s);
    RecDaysEdit = spin(u"RecDaysEdit"_s);
    RecHoursEdit = spin(u"RecHoursEdit"_s);
    RecMinutesEdit = spin(u"RecMinutesEdit"_s);
    Label2 = PageStyle::buddyLabel(u"&month(s)"_s, RecMonthsEdit, this, u"Label2"_s);
    Label3 = PageStyle::buddyLabel(u"&day(s)"_s, RecDaysEdit, this, u"Label3"_s);
    Label5 = PageStyle::buddyLabel(u"&hour(s)"_s, RecHoursEdit, this, u"Label5"_s);
    Label6 = PageStyle::buddyLabel(u"mi&nute(s)"_s, RecMinutesEdit, this, u"Label6"_s);

    UseFinDateCheckBox = new QCheckBox(u"&Recur till"_s, this);
    UseFinDateCheckBox->setObjectName(u"UseFinDateCheckBox"_s);
    FinDatePicker = new DatePicker(this);
    FinDatePicker->setObjectName(u"FinDatePicker"_s);
    FinDatePicker->setCalendarPopup(true);
    FinDatePicker->setDisplayFormat(shortDateFormat());

    OKButton = new QPushButton(u"OK"_s, this);
    OKButton->setObjectName(u"OKButton"_s);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(u"Cancel"_s, this);
    CancelButton->setObjectName(u"CancelButton"_s);
    HelpButton = new QPushButton(u"Help"_s, this);
    HelpButton->setObjectName(u"HelpButton"_s);

    QWidget* interval = PageStyle::heading(u"Interval"_s, this, u"Label4"_s);
    Label4 = interval->findChild<QLabel*>(u"Label4"_s);
    QWidget* finish = PageStyle::heading(u"Finish date"_s, this, u"Label1"_s);
    Label1 = finish->findChild<QLabel*>(u"Label1"_s);

    auto* counts = new QGridLayout;
    counts->setHorizontalSpacing(6);
    counts->addWidget(RecMonthsEdit, 0, 0);
    counts->addWidget(Label2, 0, 1);
    counts->addItem(new QSpacerItem(16, 0), 0, 2);
    counts->addWidget(RecDaysEdit, 0, 3);
    counts->addWidget(Label3, 0, 4);
    counts->addWidget(RecHoursEdit, 1, 0);
    counts->addWidget(Label5, 1, 1);
    counts->addWidget(RecMinutesEdit, 1, 3);
    counts->addWidget(Label6, 1, 4);
    counts->setColumnStretch(5, 1);
    const int spinWidth = qMax(RecMonthsEdit->sizeHint().width(), fontMetrics().horizontalAdvance(u"9999"_s) + 30);
    for (SpinEdit* edit : {RecMonthsEdit, RecDaysEdit, RecHoursEdit, RecMinutesEdit})
        edit->setFixedWidth(spinWidth);

    auto* till = new QHBoxLayout;
    till->addWidget(UseFinDateCheckBox);
    till->addWidget(FinDatePicker);
    till->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(interval);
    left->addLayout(counts);
    left->addSpacing(4);
    left->addWidget(finish);
    left->addLayout(till);
    left->addStretch(1);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {OKButton, CancelButton, HelpButton}) {
        button->setMinimumWidth(75);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(12);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    setTabOrder(RecMonthsEdit, RecDaysEdit);
    setTabOrder(RecDaysEdit, RecHoursEdit);
    setTabOrder(RecHoursEdit, RecMinutesEdit);
    setTabOrder(RecMinutesEdit, UseFinDateCheckBox);
    setTabOrder(UseFinDateCheckBox, FinDatePicker);
    setTabOrder(FinDatePicker, OKButton);
    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, HelpButton);

    connect(UseFinDateCheckBox, &QCheckBox::toggled, this, &TSchedForm::UseFinDateCheckBoxClick);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, &TSchedForm::HelpButtonClick);

    // Filling from the event.
    RecMonthsEdit->setValue(record.number(EvField::EvRecMonths));
    RecDaysEdit->setValue(record.number(EvField::EvRecDays));
    RecHoursEdit->setValue(record.number(EvField::EvRecHours));
    RecMinutesEdit->setValue(record.number(EvField::EvRecMinutes));
    const bool useFinDate = record.flag(EvField::EVRecUseFinDate);
    UseFinDateCheckBox->setChecked(useFinDate);
    FinDatePicker->setDate(useFinDate ? record.date(EvField::EvRecFinDate) : eventDate);
    UseFinDateCheckBoxClick();

    setFixedSize(sizeHint().expandedTo(QSize(333, 144)));
}

TSchedForm::~TSchedForm()
{
    if (SchedForm == this)
        SchedForm = nullptr;
}

void TSchedForm::storeInto(EventRecord& record)
{
    for (SpinEdit* edit : {RecMonthsEdit, RecDaysEdit, RecHoursEdit, RecMinutesEdit})
        edit->interpretText();
    record.setNumber(EvField::EvRecMonths, RecMonthsEdit->value());
    record.setNumber(EvField::EvRecDays, RecDaysEdit->value());
    record.setNumber(EvField::EvRecHours, RecHoursEdit->value());
    record.setNumber(EvField::EvRecMinutes, RecMinutesEdit->value());
    record.setDate(EvField::EvRecFinDate, FinDatePicker->date());
    record.setFlag(EvField::EVRecUseFinDate, UseFinDateCheckBox->isChecked());
}

void TSchedForm::addNextOccurrences(const EventRecord& record, const LocalTime& now)
{
    NextList = new QListWidget(this);
    NextList->setObjectName(u"NextList"_s);
    NextList->setSelectionMode(QAbstractItemView::NoSelection);
    NextList->setFocusPolicy(Qt::NoFocus);
    NextList->setFixedHeight(NextList->fontMetrics().height() * 5 + 2 * NextList->frameWidth() + 10);
    auto* left = static_cast<QBoxLayout*>(layout()->itemAt(0)->layout());
    left->insertWidget(left->count() - 1, PageStyle::heading(u"Next five"_s, this, u"NextLabel"_s));
    left->insertWidget(left->count() - 1, NextList);
    const auto refill = [this, record, now] { fillNextList(record, now); };
    for (SpinEdit* edit : {RecMonthsEdit, RecDaysEdit, RecHoursEdit, RecMinutesEdit})
        connect(edit, &QSpinBox::valueChanged, this, refill);
    connect(UseFinDateCheckBox, &QCheckBox::toggled, this, refill);
    connect(FinDatePicker, &QDateEdit::dateChanged, this, refill);
    refill();
    setFixedSize(sizeHint().expandedTo(QSize(333, 144)));
}

void TSchedForm::fillNextList(const EventRecord& record, const LocalTime& now)
{
    EventRecord edited = record;
    edited.setFlag(EvField::EvRec, true);
    storeInto(edited);
    NextList->clear();
    const QList<Occurrence> next = UpcomingOccurrences(edited, {EventFields::dayNumber(now.date), now.msecs}, 5);
    for (const Occurrence& o : next)
        NextList->addItem(occurrenceText(EventFields::fromDayNumber(o.day), o.msecs));
}

void TSchedForm::UseFinDateCheckBoxClick()
{
    FinDatePicker->setEnabled(UseFinDateCheckBox->isChecked());
}

void TSchedForm::HelpButtonClick()
{
    if (HelpViewer* help = HelpViewer::current())
        help->showContext(HelpViewer::Schedule);
}

void TSchedForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        HelpButtonClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSchedForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
