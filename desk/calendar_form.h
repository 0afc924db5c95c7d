// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/settings.h"
#include "platform/clock.h"

#include <QWidget>

class QCalendarWidget;

// The calendar window: a small tool window with a month calendar that shows today selected and turns to
// the new day by itself. Closing it hides it and records its place at once.
class TnudCalForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize kClientSize{176, 153};

    TnudCalForm(Settings& settings, Clock& clock, QWidget* parent = nullptr);

    // The desktop clock's time hook: the first reading of a new day selects that day.
    void DingClockGetTime(const LocalTime& reading);

    // The month calendar, made when the window is first shown (or first asked for): a calendar loads the
    // image-format plugins for its arrows, which a program that never shows it should not keep mapped.
    QCalendarWidget* nudCalendar();
    void setVisible(bool visible) override;

signals:
    // Closed by the system's close command: `CalWL`/`CalWT` hold the place it was closed at, to be saved now.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Its title bar is known only once shown: the whole frame is kept on the desktop then.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormClose();
    // Weekend days and today's mark in colours that read on the calendar's own background.
    void markReadably();

    Settings& m_settings;
    QDate m_day;
    QCalendarWidget* m_calendar = nullptr;
};
