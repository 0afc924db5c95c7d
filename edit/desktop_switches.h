// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QList>

class QBoxLayout;
class QCheckBox;
class QWidget;
struct Settings;

// The Parameters page's two switches for the desktop around the program: "Start at login" (setting Autostart)
// and "Also show as desktop notification" (setting DesktopNotify). Made by one call, so they can move into the
// page's form as they stand.
struct DesktopSwitches
{
    QCheckBox* cfgAutostartCheckBox = nullptr;
    QCheckBox* cfgDesktopNotifyCheckBox = nullptr;

    // Creates both boxes on `page`, each in a second column beside one of the page's switches: "Start at login"
    // at the end of `loginRow`'s switch, the desktop notification beside `notifyRow`'s. `firstColumn` are the
    // switches of the first column, made as wide as the widest so the second column lines up.
    void create(QWidget* page, QBoxLayout* loginRow, QBoxLayout* notifyRow, const QList<QCheckBox*>& firstColumn);
    void fill(const Settings& settings);
    void takeOver(Settings& settings) const;
};
