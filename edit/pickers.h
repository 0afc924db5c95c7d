// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDateEdit>
#include <QTimeEdit>

// Date and time pickers that Tab leaves at once, like every other control of a dialog; the parts of the date or time
// are reached with the arrow keys or by typing the separator.
class DatePicker : public QDateEdit
{
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override;
    // The drop-down calendar's parts get names a screen reader can say once the field shows.
    void showEvent(QShowEvent* event) override;
};

class TimePicker : public QTimeEdit
{
    Q_OBJECT
public:
    using QTimeEdit::QTimeEdit;

protected:
    bool focusNextPrevChild(bool next) override;
};
