// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The "Events" page of the Properties dialog, its second half: what the user changes in the controls of the current
// event is taken over into the table (the filling and showing of the page is in events_page.cpp).
#include "edit/properties_dialog.h"

#include "edit/ev_grid_model.h"
#include "edit/field_binder.h"
#include "edit/schedule_dialog.h"
#include "edit/wake_box.h"
#include "engine/event_table.h"
#include "engine/ui/sound_player.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>

// Takes what the user changes in the current event's controls into the event table. Most handlers
// read one control and pass a writer to editAndPost. editAndPost does nothing when the table has
// no event and is not inserting; otherwise it puts the table into editing, lets the writer change
// the buffer and posts at once. The type combo and the add button work on the buffer directly. A
// type change is left unposted, refreshes the bound controls through m_binder->load() and reports
// the edit to the grid model through currentEdited. Adding appends a record, fills its defaults
// and posts it. Removing the last event switches the page into its no-events state.
template <typename Write> void TcfgForm::editAndPost(Write write)
{
    EvTable& table = *m_s.table;
    if (table.isEmpty() && table.state() != EvTable::State::Insert)
        return;
    table.edit();
    write(table.buffer());
    table.post();
}

void TcfgForm::currentEdited()
{
    // Reports to the grid's model that the current record was edited; cfgTypeComboChange calls
    // this after its unposted buffer changes.
    EvGrid->gridModel()->currentRecordEdited();
}

void TcfgForm::cfgTypeComboChange()
{
    EvTable& table = *m_s.table;
    // The same guard as editAndPost: with no event there is nothing to write into, unless a new
    // record is being inserted.
    if (table.isEmpty() && table.state() != EvTable::State::Insert)
        return;
    // The combo's index is stored as the EvType value as it stands.
    const int type = cfgTypeCombo->currentIndex();
    // Picking the type the event already has changes nothing: emptying its path, address or subject again
    // would only lose what the user typed.
    if (!table.current().isNull(EvField::EvType) && table.current().number(EvField::EvType) == type)
        return;
    table.edit();
    EventRecord& record = table.buffer();
    record.setNumber(EvField::EvType, type);
    // Each type empties only the fields it uses itself; fields of other types stay in the record.
    switch (type) {
    case EvLaunch:
        record.setText(EvField::EvPath, {});
        record.setText(EvField::EvParam, {});
        break;
    case EvShutdown:
        // A new shutdown event starts as ShutShutdown, and the combo is set to match so the
        // control shows what the record now holds.
        record.setNumber(EvField::EvShutType, ShutShutdown);
        cfgShutTypeCombo->setCurrentIndex(ShutShutdown);
        break;
    case EvMailMessage:
        record.setText(EvField::EvMMAddress, {});
        record.setText(EvField::EvMMSubj, {});
        break;
    case EvOpenUrl:
        record.setText(EvField::EvURL, {});
        break;
    default:
        break;
    }
    // typeRow tells which panel the type shows and whether the time picker and custom sound apply
    // to it.
    const TypeRow row = typeRow(type);
    bringToFront(row.panel);
    cfgTimePicker->setEnabled(row.timePicker);
    setCustomSoundEnabled(row.customSound);
    // Not posted: the change is committed by the next post, move or save. The emptied fields show at once.
    m_binder->load();
    currentEdited();
}

void TcfgForm::cfgAddButtonClick()
{
    // An added event makes all these controls usable, whatever state the page was in before.
    for (QWidget* w : {static_cast<QWidget*>(cfgRemoveButton), static_cast<QWidget*>(cfgDatePicker),
                       static_cast<QWidget*>(cfgTimePicker), static_cast<QWidget*>(cfgEvEdit),
                       static_cast<QWidget*>(cfgRecDBCheckBox), static_cast<QWidget*>(cfgTypeCombo),
                       static_cast<QWidget*>(cfgInactiveCheckBox), static_cast<QWidget*>(cfgDelCheckBox),
                       static_cast<QWidget*>(cfgShutTypeCombo), static_cast<QWidget*>(cfgLateEdit),
                       static_cast<QWidget*>(cfgWakeCheckBox)})
        w->setEnabled(true);
    WakeBox::refuseIfRefused(cfgWakeCheckBox, m_s.wakeTimers);
    EvTable& table = *m_s.table;
    // After append, buffer() is the new record, and everything below is written into it before the
    // single post at the end.
    table.append();

    const LocalTime now = m_s.clock->now();
    {
        // Blocking keeps the pickers' change signals quiet, so their handlers do not post the new
        // record before its type and flags are written.
        const QSignalBlocker quietDate(cfgDatePicker);
        const QSignalBlocker quietTime(cfgTimePicker);
        cfgDatePicker->setDate(now.date);
        cfgTimePicker->setTime(QTime::fromMSecsSinceStartOfDay(now.msecs));
    }

    EventRecord& record = table.buffer();
    record.setNumber(EvField::EvType, EvNotification);
    // Date and time are read back from the pickers rather than from `now`, so the record holds
    // exactly what the controls show.
    record.setDate(EvField::EvDate, cfgDatePicker->date());
    record.setTime(EvField::EvTime, cfgTimePicker->time().msecsSinceStartOfDay());
    // A new event starts with no recurrence, no deletion after firing and active.
    for (EvField field : {EvField::EvRec, EvField::EVRecUseFinDate, EvField::EvDelete, EvField::EvInactive})
        record.setFlag(field, false);

    bringToFront(NonePanel);
    // The buffer already holds EvNotification, so if this reaches cfgTypeComboChange, its
    // same-type check returns at once and the fields just set are kept.
    cfgTypeCombo->setCurrentIndex(EvNotification);
    cfgInactiveCheckBox->setEnabled(true);
    cfgDelCheckBox->setEnabled(true);
    cfgRecDBCheckBox->setEnabled(true);
    // Schedule stays off until the recurrence box is ticked (cfgRecDBCheckBoxClick).
    ScheduleButton->setEnabled(false);
    setCustomSoundEnabled(true);
    // The table is still inserting here, so the bound controls show the new record and the binder
    // may write into it.
    m_binder->load();
    cfgEvEdit->setFocus(Qt::OtherFocusReason);
    table.post();
}

void TcfgForm::cfgRemoveButtonClick()
{
    EvTable& table = *m_s.table;
    // With no event there is nothing to delete.
    if (table.isEmpty())
        return;
    table.deleteRecord();
    // Only when the deleted event was the last one does the page change state.
    if (table.isEmpty())
        enterNoEventsState();
}

void TcfgForm::cfgShutTypeComboChange()
{
    const int shutType = cfgShutTypeCombo->currentIndex();
    editAndPost([shutType](EventRecord& r) { r.setNumber(EvField::EvShutType, shutType); });
}

void TcfgForm::cfgDatePickerChange()
{
    const QDate date = cfgDatePicker->date();
    editAndPost([date](EventRecord& r) { r.setDate(EvField::EvDate, date); });
}

// Closing the drop-down writes the picker's date as a change does; an unchanged date is simply
// posted again.
void TcfgForm::cfgDatePickerCloseUp()
{
    cfgDatePickerChange();
}

void TcfgForm::cfgTimePickerChange()
{
    const int msecs = cfgTimePicker->time().msecsSinceStartOfDay();
    editAndPost([msecs](EventRecord& r) { r.setTime(EvField::EvTime, msecs); });
}

void TcfgForm::IntervalCheckBoxClick()
{
    const bool interval = IntervalCheckBox->isChecked();
    editAndPost([interval](EventRecord& r) { r.setFlag(EvField::EvInterval, interval); });
    // The interval fields follow the box even when editAndPost found no event to write into.
    setIntervalFieldsEnabled(interval);
}

void TcfgForm::IBTimePickerChange()
{
    const int msecs = IBTimePicker->time().msecsSinceStartOfDay();
    editAndPost([msecs](EventRecord& r) { r.setTime(EvField::EvIntBTime, msecs); });
}

void TcfgForm::IETimePickerChange()
{
    // An end before the begin is pulled up to it: begin 09:00 with end 08:30 becomes end 09:00,
    // and 09:00 is stored. The blocker keeps setTime from re-entering this handler.
    if (IETimePicker->time() < IBTimePicker->time()) {
        const QSignalBlocker quiet(IETimePicker);
        IETimePicker->setTime(IBTimePicker->time());
    }
    const int msecs = IETimePicker->time().msecsSinceStartOfDay();
    editAndPost([msecs](EventRecord& r) { r.setTime(EvField::EvIntETime, msecs); });
}

void TcfgForm::cfgRecDBCheckBoxClick()
{
    // Only the button follows the box here; this handler writes nothing into the record.
    ScheduleButton->setEnabled(cfgRecDBCheckBox->isChecked());
}

void TcfgForm::cfgCSButtonClick()
{
    // The dialog opens in the folder of the sound the field holds, when that path names one.
    WAVOpenDialog.startFrom(cfgCSEdit->text());
    if (const std::optional<QString> chosen = WAVOpenDialog.run(this)) {
        const QString path = *chosen;
        // Capturing `path` by reference holds because editAndPost runs the writer before it
        // returns.
        editAndPost([&path](EventRecord& r) { r.setText(EvField::EvCS, path); });
    }
}

void TcfgForm::cfgPathButtonClick()
{
    PathOpenDialog.startFrom(cfgPathEdit->text());
    if (const std::optional<QString> chosen = PathOpenDialog.run(this)) {
        const QString path = *chosen;
        editAndPost([&path](EventRecord& r) { r.setText(EvField::EvPath, path); });
    }
}

void TcfgForm::cfgCSTestButtonClick()
{
    // Plays the current record's stored EvCS at its volume, not the edit's text; without a sound
    // player nothing happens.
    if (m_s.sound)
        m_s.sound->playFile(m_s.table->current().text(EvField::EvCS), EventFields::volumeOf(m_s.table->current()));
}

void TcfgForm::ScheduleButtonClick()
{
    TSchedForm sched(m_s.table->current(), cfgDatePicker->date(), this);
    if (m_s.clock)
        sched.addNextOccurrences(m_s.table->current(), m_s.clock->now());
    if (sched.exec() != QDialog::Accepted)
        return;
    // Only on Accept does the dialog write its fields into the record, and they are posted at
    // once; Cancel leaves the record untouched.
    editAndPost([&sched](EventRecord& r) { sched.storeInto(r); });
}
