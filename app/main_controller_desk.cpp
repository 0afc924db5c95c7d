// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The main controller's tray menu, desktop clock and the windows it shows and hides.
#include "app/main_controller.h"

#include "settings/settings_io.h"

#include "about/about_form.h"
#include "app/history_window.h"
#include "app/tray_icon.h"
#include "app/tray_menu.h"
#include "desk/calendar_form.h"
#include "desk/clock_face.h"
#include "desk/desktop_clock.h"
#include "desk/first_places.h"
#include "desk/font_picker.h"
#include "desk/sticker_form.h"
#include "desk/window_system.h"
#include "help/help_viewer.h"
#include "platform/system_info.h"
#include "resources/artwork.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScopeGuard>

void TnudForm::setUpTray()
{
    m_fontPicker = std::make_unique<::FontPicker>();
    m_colorPicker = std::make_unique<::ColorPicker>();
    FontDialog = m_fontPicker.get();
    ClockColorDialog = m_colorPicker.get();
    Help = new HelpViewer(this);

    TrayPopupMenu = new ::TrayMenu(this);
    NudTrayIcon = new ::TrayIcon(TrayPopupMenu, this);
    TrayPopupMenu->setEngineDisabled(m_settings.Disable);
    NudTrayIcon->setEngineDisabled(m_settings.Disable);
    updateEditingItems();

    connect(TrayPopupMenu->PropItem, &QAction::triggered, this, &TnudForm::PropItemClick);
    connect(TrayPopupMenu->HistItem, &QAction::triggered, this, &TnudForm::HistItemClick);
    connect(TrayPopupMenu->WizItem, &QAction::triggered, this, &TnudForm::WizItemClick);
    connect(TrayPopupMenu->ClockItem, &QAction::triggered, this, &TnudForm::ClockItemClick);
    connect(TrayPopupMenu->StickItem, &QAction::triggered, this, &TnudForm::StickItemClick);
    connect(TrayPopupMenu->CalItem, &QAction::triggered, this, &TnudForm::CalItemClick);
    connect(TrayPopupMenu->HelpItem, &QAction::triggered, this, &TnudForm::HelpItemClick);
    connect(TrayPopupMenu->AboutItem, &QAction::triggered, this, &TnudForm::AboutItemClick);
    connect(TrayPopupMenu->DisItem, &QAction::triggered, this, &TnudForm::DisItemClick);
    connect(TrayPopupMenu->ShutItem, &QAction::triggered, this, &TnudForm::ShutItemClick);
    // A click (or double click) on the icon performs the menu's default item; while it is disabled that does
    // nothing either. The icon itself comes with the notification area (main).
    connect(NudTrayIcon, &::TrayIcon::defaultItemRequested, this, &TnudForm::PropItemClick);
    // Every window of the program, dialogs and help included, carries its icon.
    QApplication::setWindowIcon(Artwork::applicationIcon());
}

void TnudForm::setUpDesktopClock()
{
    DeskClock = new ::DesktopClock(*this, m_settings, *m_env.clock, *m_fontPicker, *m_colorPicker);
    DingClock = DeskClock->DingClock;
    DeskClock->applyFont();
    connect(DeskClock, &::DesktopClock::hiddenByUser, this, [this] { TrayPopupMenu->setClockShown(false); });

    TrayPopupMenu->setClockShown(m_settings.ClockVisible);
    TrayPopupMenu->setStickerShown(m_settings.ShowSticker);
    TrayPopupMenu->setCalendarShown(m_settings.CalVis);

    DeskClock->applyPlace();
}

void TnudForm::attachSticker(TStickerForm* sticker)
{
    m_sticker = sticker;
    connect(sticker, &TStickerForm::hiddenByUser, this, [this] { TrayPopupMenu->setStickerShown(false); });
    connect(sticker, &TStickerForm::saveRequested, this, &TnudForm::SaveStickerSettings);
}

void TnudForm::attachCalendar(TnudCalForm* calendar)
{
    m_calendar = calendar;
    connect(DingClock, &ClockFace::DingClockGetTime, calendar, &TnudCalForm::DingClockGetTime);
    connect(calendar, &TnudCalForm::closedByUser, this, [this] {
        SaveCalendarPosition();
        TrayPopupMenu->setCalendarShown(false);
    });
}

void TnudForm::placeDeskWindowsFirstTime()
{
    if (!m_sticker || !m_calendar || !m_settings.NotPlaced.any() || !WindowSystem::placesWindows())
        return;
    if (isVisible() || m_sticker->isVisible() || m_calendar->isVisible()) {
        placeDeskWindowsNow();
        return;
    }
    for (QWidget* window : std::initializer_list<QWidget*>{this, m_sticker, m_calendar})
        window->installEventFilter(this);
}

bool TnudForm::eventFilter(QObject* watched, QEvent* event)
{
    // A window's Show comes before it is mapped: it comes up in its place, not somewhere first.
    if (event->type() == QEvent::Show && m_settings.NotPlaced.any() &&
        (watched == this || watched == m_sticker || watched == m_calendar))
        placeDeskWindowsNow();
    return QWidget::eventFilter(watched, event);
}

void TnudForm::placeDeskWindowsNow()
{
    for (QWidget* window : std::initializer_list<QWidget*>{this, m_sticker, m_calendar})
        window->removeEventFilter(this);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_sticker->ensureFitted();
    const DeskPlaces places =
        firstDeskPlaces(screen->availableGeometry(), frameSize(), m_sticker->frameSize(), m_calendar->frameSize());
    if (m_settings.NotPlaced.clock) {
        move(places.clock);
        m_settings.ClockLeft = places.clock.x();
        m_settings.ClockTop = places.clock.y();
    }
    if (m_settings.NotPlaced.sticker) {
        m_sticker->move(places.sticker);
        m_settings.StickerLeft = places.sticker.x();
        m_settings.StickerTop = places.sticker.y();
    }
    if (m_settings.NotPlaced.calendar) {
        m_calendar->move(places.calendar);
        m_settings.CalWL = places.calendar.x();
        m_settings.CalWT = places.calendar.y();
    }
    // From now on these are the windows' own places, written with the rest.
    m_settings.NotPlaced = {};
}

void TnudForm::setPropertiesRunner(std::function<void()> runner)
{
    m_propertiesRunner = std::move(runner);
    updateEditingItems();
}

void TnudForm::setWizardRunner(std::function<void()> runner)
{
    m_wizardRunner = std::move(runner);
    updateEditingItems();
}

void TnudForm::updateEditingItems()
{
    TrayPopupMenu->PropItem->setEnabled(m_propertiesRunner && !m_editingOpen);
    TrayPopupMenu->WizItem->setEnabled(m_wizardRunner && !m_editingOpen);
}

void TnudForm::runEditingDialog(const std::function<void()>& runner)
{
    // The tray menu stays usable while a dialog is open: neither dialog may open twice, nor both at once.
    m_editingOpen = true;
    updateEditingItems();
    const auto reopen = qScopeGuard([this] {
        m_editingOpen = false;
        updateEditingItems();
        // Whatever the dialog left in the past moves on, or is listed, before the next arming.
        CatchUp();
        editingClosed();
    });
    runner();
}

void TnudForm::PropItemClick()
{
    if (!TrayPopupMenu->PropItem->isEnabled() || !m_propertiesRunner)
        return;
    runEditingDialog(m_propertiesRunner);
}

void TnudForm::WizItemClick()
{
    if (!TrayPopupMenu->WizItem->isEnabled() || !m_wizardRunner)
        return;
    runEditingDialog(m_wizardRunner);
}

void TnudForm::HistItemClick()
{
    // A window of its own, not this one's child: an open Properties dialog, modal to this window, must not block it.
    if (!m_historyWindow) {
        m_historyWindow = new HistoryWindow(*m_record);
        m_historyWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_historyWindow->show();
    m_historyWindow->raise();
    m_historyWindow->activateWindow();
}

void TnudForm::ClockItemClick()
{
    if (DeskClock->isShown())
        DeskClock->hideClock();
    else
        DeskClock->showClock();
    TrayPopupMenu->setClockShown(DeskClock->isShown());
}

void TnudForm::StickItemClick()
{
    if (!m_sticker)
        return;
    m_sticker->setVisible(!m_sticker->isVisible());
    TrayPopupMenu->setStickerShown(m_sticker->isVisible());
}

void TnudForm::CalItemClick()
{
    if (!m_calendar)
        return;
    m_settings.CalVis = !m_calendar->isVisible();
    m_calendar->setVisible(m_settings.CalVis);
    TrayPopupMenu->setCalendarShown(m_settings.CalVis);
}

void TnudForm::HelpItemClick()
{
    Help->showContents();
}

void TnudForm::AboutItemClick()
{
    TrayPopupMenu->AboutItem->setEnabled(false);
    const auto reopen = qScopeGuard([this] { TrayPopupMenu->AboutItem->setEnabled(true); });
    TAboutForm box(SystemInfo::local(), this);
    // Modal to this window only: an application-modal box would also block the tray icon's own window on
    // desktops whose tray embeds it, and the tray menu must stay usable while the box is open.
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}

void TnudForm::DisItemClick()
{
    // Watched until now; what passes from here on is missed until the engine is switched on again.
    stopWatching();
    m_settings.Disable = !m_settings.Disable;
    // Saved at once: a crash must not bring back a switched-off engine, nor switch off one switched on.
    SettingsIo::SaveValue(m_settings, *m_env.settingsStore, u"Disable");
    TrayPopupMenu->setEngineDisabled(m_settings.Disable);
    NudTrayIcon->setEngineDisabled(m_settings.Disable);
    updateNextTip();
    // Switching off leaves an alarm already set alone (the engine ignores it); switching on arms anew.
    if (!m_settings.Disable)
        emit engineEnabled();
}
