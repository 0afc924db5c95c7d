// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/schedule_dialog.h"

#include "desk/desk_style.h"
#include "engine/event_record.h"
#include "edit/next_occurrences.h"
#include "engine/time_text.h"
#include "help/help_viewer.h"
#include "platform/clock.h"

#include <QKeyEvent>

TSchedForm::TSchedForm(const EventRecord& record, QDate eventDate, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    // Modal to its owner only: an application-modal dialog would also block the tray icon's own window, and
    // the tray menu must stay usable while it is open.
    setWindowModality(Qt::WindowModal);
    FinDatePicker->setDisplayFormat(shortDateFormat());
    NextOccurrences::fitHeight(*NextList);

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
    const auto refill = [this, record, now] { fillNextList(record, now); };
    for (SpinEdit* edit : {RecMonthsEdit, RecDaysEdit, RecHoursEdit, RecMinutesEdit})
        connect(edit, &QSpinBox::valueChanged, this, refill);
    connect(UseFinDateCheckBox, &QCheckBox::toggled, this, refill);
    connect(FinDatePicker, &QDateEdit::dateChanged, this, refill);
    refill();
}

void TSchedForm::fillNextList(const EventRecord& record, const LocalTime& now)
{
    EventRecord edited = record;
    edited.setFlag(EvField::EvRec, true);
    storeInto(edited);
    NextOccurrences::fill(*NextList, edited, now);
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
    DeskStyle::centreOnScreen(*this);
}
