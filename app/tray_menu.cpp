// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/tray_menu.h"

#include "desk/menu_item.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

QAction* addNamedSeparator(QMenu* menu, const QString& name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}
} // namespace

TrayMenu::TrayMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(u"TrayPopupMenu"_s);
    PropItem = addMenuItem(this, u"PropItem"_s, u"&Properties..."_s);
    HistItem = addMenuItem(this, u"HistItem"_s, u"&History..."_s);
    WizItem = addMenuItem(this, u"WizItem"_s, u"&Wizard..."_s);
    Sep1 = addNamedSeparator(this, u"Sep1"_s);
    ClockItem = addMenuItem(this, u"ClockItem"_s, u"Show &clock"_s);
    StickItem = addMenuItem(this, u"StickItem"_s, u"Show stick&er"_s);
    CalItem = addMenuItem(this, u"CalItem"_s, u"Show calen&dar"_s);
    Sep4 = addNamedSeparator(this, u"Sep4"_s);
    HelpItem = addMenuItem(this, u"HelpItem"_s, u"&Help"_s);
    AboutItem = addMenuItem(this, u"AboutItem"_s, u"&About..."_s);
    Sep3 = addNamedSeparator(this, u"Sep3"_s);
    DisItem = addMenuItem(this, u"DisItem"_s, u"Disab&le"_s);
    ShutItem = addMenuItem(this, u"ShutItem"_s, u"E&xit"_s);

    // The item a double click on the icon performs is drawn bold, as menus mark their default item.
    setDefaultAction(PropItem);
    QFont bold = PropItem->font();
    bold.setBold(true);
    PropItem->setFont(bold);
}

void TrayMenu::setEngineDisabled(bool disabled)
{
    DisItem->setText(disabled ? u"Enab&le"_s : u"Disab&le"_s);
}

void TrayMenu::setClockShown(bool shown)
{
    ClockItem->setText(shown ? u"Hide &clock"_s : u"Show &clock"_s);
}

void TrayMenu::setStickerShown(bool shown)
{
    StickItem->setText(shown ? u"Hide stick&er"_s : u"Show stick&er"_s);
}

void TrayMenu::setCalendarShown(bool shown)
{
    CalItem->setText(shown ? u"Hide calen&dar"_s : u"Show calen&dar"_s);
}
