// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/tray_menu.h"

#include "desk/menu_item.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

// Separators get object names like the items, so each one can be found by name.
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
    // The items are added in menu order. The separators' names (Sep1, Sep4, Sep3) stand as they
    // are and do not follow that order.
    PropItem = addMenuItem(this, u"PropItem"_s, tr("&Properties..."));
    HistItem = addMenuItem(this, u"HistItem"_s, tr("Hi&story..."));
    WizItem = addMenuItem(this, u"WizItem"_s, tr("&Wizard..."));
    Sep1 = addNamedSeparator(this, u"Sep1"_s);
    ClockItem = addMenuItem(this, u"ClockItem"_s, tr("Show &clock"));
    StickItem = addMenuItem(this, u"StickItem"_s, tr("Show stick&er"));
    CalItem = addMenuItem(this, u"CalItem"_s, tr("Show calen&dar"));
    Sep4 = addNamedSeparator(this, u"Sep4"_s);
    HelpItem = addMenuItem(this, u"HelpItem"_s, tr("&Help"));
    AboutItem = addMenuItem(this, u"AboutItem"_s, tr("&About..."));
    Sep3 = addNamedSeparator(this, u"Sep3"_s);
    DisItem = addMenuItem(this, u"DisItem"_s, tr("Disab&le"));
    ShutItem = addMenuItem(this, u"ShutItem"_s, tr("E&xit"));

    // The item a double click on the icon performs is drawn bold, as menus mark their default item.
    setDefaultAction(PropItem);
    // The item's own font is copied and only made bold, so its face and size stay as the style
    // gives them.
    QFont bold = PropItem->font();
    bold.setBold(true);
    PropItem->setFont(bold);
}

void TrayMenu::setEngineDisabled(bool disabled)
{
    // Both texts mark the same letter ("l"), so the item keeps its key whichever state it shows.
    DisItem->setText(disabled ? tr("Enab&le") : tr("Disab&le"));
}

void TrayMenu::setClockShown(bool shown)
{
    // The text names what a click would do: "Hide" while the clock is shown; "c" stays the key in
    // both.
    ClockItem->setText(shown ? tr("Hide &clock") : tr("Show &clock"));
}

void TrayMenu::setStickerShown(bool shown)
{
    // "e" is the key in both texts.
    StickItem->setText(shown ? tr("Hide stick&er") : tr("Show stick&er"));
}

void TrayMenu::setCalendarShown(bool shown)
{
    // "d" is the key in both texts.
    CalItem->setText(shown ? tr("Hide calen&dar") : tr("Show calen&dar"));
}
