// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/program.h"

#include "app/autostart_sync.h"
#include "desk/calendar_form.h"
#include "edit/properties_run.h"
#include "edit/wizard/events_wizard.h"
#include "engine/ui/notification_window.h"
#include "desk/sticker_form.h"
#include "platform/autostart_entry.h"

namespace {
// What the Properties dialog works on: the main controller's, and the sticker.
PropertiesServices propertiesServices(TnudForm& nud, TStickerForm* sticker)
{
    PropertiesServices s;
    s.settings = &nud.settings();
    s.table = &nud.table();
    s.store = &nud.eventStore();
    s.host = &nud;
    s.clock = &nud.clock();
    s.sound = &nud.soundPlayer();
    s.engine = &nud.engine();
    s.propertiesOpen = &nud.PropertiesOpen;
    s.scrollBarWidth = nud.ScrollBarWidth;
    s.owner = &nud;
    s.chimes = &nud.chimes();
    s.sticker = sticker;
    s.fonts = nud.FontDialog;
    s.colors = nud.ClockColorDialog;
    s.wakeTimers = nud.wakeTimers();
    s.requestCalendarSync = [&nud] { nud.syncCalendar([](const CalendarSyncRunner::Outcome&) {}); };
    s.showHistory = [&nud] { nud.HistItemClick(); };
    return s;
}
} // namespace

Program::Program(const AppEnvironment& env)
{
    m_nudForm = std::make_unique<TnudForm>(env);
    TnudForm& nud = *m_nudForm;
    // The notification window's creation starts the engine: start-up messages go into it, then the first arming.
    m_notifForm = std::make_unique<TnudNotifForm>([&nud](TnudNotifForm& window) {
        nud.attachNotificationWindow(&window);
        nud.ProcessStartupMessages();
        nud.CatchUp(); // moves on what passed while the program was not running, and arms
        nud.nudCheckDing();
        nud.showMissedEvents(); // also what was listed before and not dealt with yet
    });
    m_sticker = std::make_unique<TStickerForm>(nud.settings(), *nud.FontDialog, *nud.ClockColorDialog);
    nud.attachSticker(m_sticker.get());
    m_calendar = std::make_unique<TnudCalForm>(nud.settings(), nud.clock());
    nud.attachCalendar(m_calendar.get());
    nud.placeDeskWindowsFirstTime();
    AutostartEntry* autostart = env.autostart;
    const QString program = env.programPath;
    if (autostart)
        AutostartSync::atStart(nud.settings(), *autostart, program);
    // Whatever the dialog changed, the next event and the next chime are armed anew when it closes, and the
    // autostart entry follows its switch.
    nud.setPropertiesRunner([this, &nud, autostart, program] {
        if (autostart)
            AutostartSync::readBack(nud.settings(), *autostart);
        nud.fetchPassword(); // the Connection page shows it
        nud.fetchCalendarPassword();
        runPropertiesDialog(propertiesServices(nud, m_sticker.get()));
        if (autostart)
            AutostartSync::apply(nud.settings(), *autostart, program);
        nud.ArmNextEvent();
        nud.nudCheckDing();
    });
    nud.setWizardRunner([&nud] {
        runEventsWizard(
            {&nud.table(), &nud.settings(), &nud.eventStore(), &nud.engine(), &nud.clock(), &nud, nud.wakeTimers()});
    });
}

Program::~Program()
{
    // The reverse of the order of creation; the sticker saves its settings as it goes.
    m_calendar.reset();
    m_sticker.reset();
    m_notifForm.reset();
    m_nudForm.reset();
}

void Program::saveSessionState()
{
    m_nudForm->SaveStickerSettings();
    m_nudForm->SaveClockSettings();
}
