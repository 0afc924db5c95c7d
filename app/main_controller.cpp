// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/main_controller.h"

#include "app/error_box.h"
#include "app/history_window.h"
#include "settings/password_vault.h"
#include "settings/save_failure_notice.h"
#include "settings/settings_io.h"
#include "settings/settings_store.h"
#include "engine/event_origin.h"
#include "engine/performance_record.h"
#include "desk/font_picker.h"
#include "desk/window_system.h"
#include "engine/ui/notification_window.h"
#include "platform/opener.h"
#include "platform/power.h"
#include "platform/wake_timers.h"
#include "platform/sleep_watch.h"
#include "platform/dial_up_links.h"
#include "platform/system_clock_setter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStyle>

using namespace Qt::StringLiterals;

TnudForm::TnudForm(const AppEnvironment& env, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), m_env(env), EvTable(new ::EvTable(this)),
      m_events(*EvTable, env.eventFolder)
{
    setObjectName(u"nudForm"_s);
    setWindowTitle(u"Nudgel!"_s);

    // Every setting starts at its default (the Settings initialisers); the counters and flags are cleared.
    m_settings = Settings();
    watchSettingsSaves();

    LoadSettings();
    setUpTray();
    LoadEventFile();
    EvTable->setOrder(m_settings.Index);
    setUpDesktopClock();
    setUpEngine();
    setUpCalendarSync();

    ScrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

TnudForm::~TnudForm()
{
    FormDestroy();
    delete m_historyWindow; // it reads the performance record, which goes with this window
    // The store outlives this window.
    m_env.settingsStore->setSaveFailureHandler({});
}

void TnudForm::FormDestroy()
{
    SaveClockSettings();
    stopWatching();
}

void TnudForm::watchSettingsSaves()
{
    m_saveFailureNotice = std::make_unique<SaveFailureNotice>(*m_env.clock, [this](const QString& line) {
        if (!m_notifForm)
            return false;
        PostNotification(line);
        return true;
    });
    m_env.settingsStore->setSaveFailureHandler([this](const QString& reason) { m_saveFailureNotice->report(reason); });
    m_eventSaveNotice = std::make_unique<SaveFailureNotice>(
        *m_env.clock,
        [this](const QString& line) {
            if (!m_notifForm)
                return false;
            PostNotification(line);
            return true;
        },
        tr("Cannot save events: "));
    connect(&m_events, &EventStore::fileWritten, this, [this](const QString& path, bool ok, const QString& failure) {
        if (!ok && path == m_events.eventFilePath())
            m_eventSaveNotice->report(failure);
    });
    connect(&m_events, &EventStore::eventFileSalvaged, this, [this](const QString& text) {
        if (m_notifForm)
            PostNotification(text);
        else
            m_earlyLines.append(text);
    });
}

void TnudForm::showRegistryError()
{
    // The first line as it always was; the second says which file and why, so the user can mend it.
    const QString problem = m_env.settingsStore->openProblem();
    ErrorBox::show(u"Nudgel!"_s, problem.isEmpty() ? tr("Error in system registry")
                                                   : tr("Error in system registry") + u'\n' + problem);
}

void TnudForm::LoadSettings()
{
    EvTable->openEmpty();
    // Made once and kept: the events that act only here are marked with it on every machine. A first start writes
    // it with the rest of the new settings, in one go.
    const QString newMachineId = EventOrigin::newMachineId();
    m_settings.MachineId = newMachineId;
    // The keyring is asked for the password only when it is needed (fetchPassword), not at every start.
    if (!SettingsIo::LoadSettings(m_settings, *m_env.settingsStore, nullptr))
        showRegistryError();
    if (m_settings.MachineId.isEmpty()) { // settings kept before there was an identity
        m_settings.MachineId = newMachineId;
        SettingsIo::SaveValue(m_settings, *m_env.settingsStore, u"MachineId");
    }
    m_passwordFetched = !m_env.vault || !m_settings.Pas.isEmpty();
    m_calendarPasswordFetched = !m_env.calendarVault || !m_settings.CalDavPas.isEmpty();
}

void TnudForm::fetchCalendarPassword()
{
    if (m_calendarPasswordFetched)
        return;
    m_calendarPasswordFetched = true;
    if (m_settings.CalDavPas.isEmpty())
        m_settings.CalDavPas = m_env.calendarVault->readPassword().value_or(QString());
}

void TnudForm::fetchPassword()
{
    if (m_passwordFetched)
        return;
    // A keyring that does not answer (locked, absent) is asked again next time; until it gave the password, saving
    // leaves what it holds alone.
    const std::optional<QString> stored = m_settings.Pas.isEmpty() ? m_env.vault->readPassword() : m_settings.Pas;
    if (!stored)
        return;
    m_passwordFetched = true;
    m_settings.Pas = *stored;
}

void TnudForm::SaveSettings()
{
    // Until the password has been fetched the keyring keeps whatever it holds, and the settings file keeps
    // no password, as it did.
    if (!SettingsIo::SaveSettings(m_settings, EvTable->recordCount(), *m_env.settingsStore,
                                  m_passwordFetched ? m_env.vault : nullptr,
                                  m_calendarPasswordFetched ? m_env.calendarVault : nullptr))
        showRegistryError();
}

void TnudForm::SaveClockSettings()
{
    // Only a place the clock really has: where the desktop does not tell a program its windows' places, the stored
    // place is kept as it is.
    if (WindowSystem::placesWindows() && !m_settings.NotPlaced.clock) {
        m_settings.ClockLeft = x();
        m_settings.ClockTop = y();
    }
    m_settings.ClockOnTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    SettingsIo::SaveClockSettings(m_settings, *m_env.settingsStore);
}

void TnudForm::SaveStickerSettings()
{
    SettingsIo::SaveStickerSettings(m_settings, *m_env.settingsStore);
}

void TnudForm::SaveCalendarPosition()
{
    SettingsIo::SaveCalendarPosition(m_settings, *m_env.settingsStore);
}

void TnudForm::ShutItemClick()
{
    close();
}

void TnudForm::closeEvent(QCloseEvent* event)
{
    // This window is the program: closing it, by the menu or by the system, ends the program.
    event->accept();
    // exit(), not quit(): quit() would first close every other window, and closing the calendar records
    // its place, which only the user's own close may do.
    QCoreApplication::exit(0);
}
