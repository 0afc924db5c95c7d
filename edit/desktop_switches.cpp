// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/desktop_switches.h"

#include "settings/settings.h"

#include <QBoxLayout>
#include <QCheckBox>

#include <QCoreApplication>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

void DesktopSwitches::create(QWidget* page, QBoxLayout* loginRow, QBoxLayout* notifyRow,
                             const QList<QCheckBox*>& firstColumn)
{
    // The access keys G and W: L and N already belong to "Sound fi&le" and "Sou&nd" on this page.
    cfgDesktopNotifyCheckBox =
        new QCheckBox(QCoreApplication::translate("DesktopSwitches", "Also sho&w as desktop notification"), page);
    cfgDesktopNotifyCheckBox->setObjectName(u"cfgDesktopNotifyCheckBox"_s);
    cfgAutostartCheckBox = new QCheckBox(QCoreApplication::translate("DesktopSwitches", "Start at lo&gin"), page);
    cfgAutostartCheckBox->setObjectName(u"cfgAutostartCheckBox"_s);
    // Beside the event switches rather than below them: the page stays as short as the other pages.
    int width = 0;
    for (const QCheckBox* box : firstColumn)
        width = std::max(width, box->sizeHint().width());
    for (QCheckBox* box : firstColumn)
        box->setMinimumWidth(width);
    constexpr int kColumnGap = 24;
    for (auto [row, box] :
         {std::pair{loginRow, cfgAutostartCheckBox}, std::pair{notifyRow, cfgDesktopNotifyCheckBox}}) {
        row->insertSpacing(1, kColumnGap);
        row->insertWidget(2, box);
    }
}

void DesktopSwitches::fill(const Settings& settings)
{
    cfgAutostartCheckBox->setChecked(settings.Autostart);
    cfgDesktopNotifyCheckBox->setChecked(settings.DesktopNotify);
}

void DesktopSwitches::takeOver(Settings& settings) const
{
    settings.Autostart = cfgAutostartCheckBox->isChecked();
    settings.DesktopNotify = cfgDesktopNotifyCheckBox->isChecked();
}
