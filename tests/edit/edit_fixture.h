// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "chimes/chimes.h"
#include "desk/font_picker.h"
#include "desk/sticker_form.h"
#include "edit/properties_dialog.h"
#include "edit/properties_services.h"
#include "engine/time_of_day_alarm.h"
#include "engine/ui/sound_player.h"
#include "tests/engine/ui/fake_sound_output.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fake_wake_timers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTest>

#include <memory>

// The Properties dialog over an engine with a manual clock (9 May 2026, 15:00), fakes for the world, a sound
// player that records what it plays, the chimes that play through it, and a sticker with the shared font and
// colour dialogs.
struct EditFixture
{
    EngineFixture f;
    FakeSoundOutput soundOutput;
    SoundPlayer sound{&soundOutput};
    TimeOfDayAlarm chimeAlarm{f.clock};
    Chimes chimes{f.clock, f.settings, sound, chimeAlarm};
    FontPicker fonts;
    ColorPicker colors;
    std::unique_ptr<TStickerForm> sticker;
    bool propertiesOpen = true;
    FakeWakeTimers wakeTimers;
    std::unique_ptr<TcfgForm> form;

    EditFixture() { f.table.setOrder(f.settings.Index); }

    PropertiesServices services()
    {
        PropertiesServices s;
        s.settings = &f.settings;
        s.table = &f.table;
        s.store = f.store.get();
        s.host = &f.host;
        s.clock = &f.clock;
        s.sound = &sound;
        s.engine = f.engine.get();
        s.propertiesOpen = &propertiesOpen;
        s.scrollBarWidth = 16;
        s.chimes = &chimes;
        s.sticker = sticker.get();
        s.fonts = &fonts;
        s.colors = &colors;
        s.wakeTimers = &wakeTimers;
        return s;
    }

    // Opens the dialog (without running it modally) on these events, shown and active.
    TcfgForm& open(const QList<EventRecord>& records = {})
    {
        f.load(records);
        return build();
    }

    // Opens the dialog on the table as it stands.
    TcfgForm& build()
    {
        // The sticker is made from the settings as they stand, as at the start of the program.
        if (!sticker)
            sticker = std::make_unique<TStickerForm>(f.settings, fonts, colors);
        form = std::make_unique<TcfgForm>(services());
        form->show();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowExposed(form.get());
        return *form;
    }

    const EventRecord& current() const { return f.table.current(); }
};

// A record of a type, with a name, date and time.
inline EventRecord eventOf(const QString& name, int type = EvNotification, QDate date = QDate(2026, 5, 10),
                           int msecs = hm(9, 0))
{
    EventRecord r;
    r.setText(EvField::EvName, name);
    r.setDate(EvField::EvDate, date);
    r.setTime(EvField::EvTime, msecs);
    r.setNumber(EvField::EvType, type);
    return r;
}

// Picks an item from a drop-down list as a user does: opens it with Alt+Down, walks to the item, presses Enter.
inline void pickItem(QComboBox* combo, int index)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// The next widget of the focus chain that Tab stops at, stepping over the inner parts of a compound control.
inline QWidget* nextTabStop(QWidget* from)
{
    QWidget* w = from->nextInFocusChain();
    while (w != from && (!(w->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(w)))
        w = w->nextInFocusChain();
    return w;
}

// Clicks a row of a grid and lets the table follow.
inline void clickRow(QAbstractItemView* grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
}

// Clicks a title cell of a grid.
inline void clickTitle(QHeaderView* header, int section)
{
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}
