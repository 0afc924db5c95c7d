// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QMenu>

class QAction;

// The tray icon's menu: the way into every window of the program, the engine switch and Exit. The show/hide
// items always name what a click would do.
class TrayMenu : public QMenu
{
    Q_OBJECT
public:
    explicit TrayMenu(QWidget* parent = nullptr);

    void setEngineDisabled(bool disabled);
    void setClockShown(bool shown);
    void setStickerShown(bool shown);
    void setCalendarShown(bool shown);

    QAction* PropItem;
    QAction* HistItem;
    QAction* WizItem;
    QAction* Sep1;
    QAction* ClockItem;
    QAction* StickItem;
    QAction* CalItem;
    QAction* Sep4;
    QAction* HelpItem;
    QAction* AboutItem;
    QAction* Sep3;
    QAction* DisItem;
    QAction* ShutItem;
};
