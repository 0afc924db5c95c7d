// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "edit/ui_schedule_dialog.h"

#include <QDate>
#include <QDialog>

class EventRecord;
struct LocalTime;

// "Schedule": the recurrence of one event, as months, days, hours and minutes, and an optional finish date. The
// controls come from the form; the class fills them from the event and writes them back.
class TSchedForm : public QDialog, public Ui::TSchedForm
{
    Q_OBJECT
public:
    // Filled from `record`; the finish date offered when the event has none of its own is `eventDate`, the date
    // the Properties dialog shows.
    TSchedForm(const EventRecord& record, QDate eventDate, QWidget* parent = nullptr);

    // What OK writes into the event: the four counts as shown (an empty field as 0), the picker's date whether or
    // not "&Recur till" is ticked, and whether it is ticked.
    void storeInto(EventRecord& record);

    // Lists the next five occurrences from `now` on in NextList, kept up to date while the counts change.
    void addNextOccurrences(const EventRecord& record, const LocalTime& now);

    void UseFinDateCheckBoxClick();
    void HelpButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillNextList(const EventRecord& record, const LocalTime& now);
};
