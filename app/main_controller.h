// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/settings.h"
#include "engine/calendar_import.h"
#include "engine/calendar_sync_runner.h"
#include "engine/engine_host.h"
#include "engine/event_store.h"
#include "engine/event_table.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AutostartEntry;
class Chimes;
class DesktopNotifier;
class Clock;
class DialUpLinks;
class EventAction;
class EventEngine;
class MissedEvents;
class MissedEventsWindow;
class QTimer;
class SleepWatch;
struct Occurrence;
class Opener;
class PasswordVault;
class SaveFailureNotice;
class Power;
class WakeTimers;
class SettingsStore;
class SoundOutput;
class SoundPlayer;
class SoundRepeats;
class SoundRepeats;
class SystemClockSetter;
class MomentAlarm;
class PerformanceRecord;
class ClockFace;
class ColorPicker;
class DesktopClock;
class FontPicker;
class HelpViewer;
class HistoryWindow;
class TnudCalForm;
class TnudNotifForm;
class CalendarImportJob;
class TrayIcon;
class TrayMenu;
class TStickerForm;

// What the main controller is given from outside: where time comes from, where settings and events live.
struct AppEnvironment
{
    Clock* clock = nullptr;
    SettingsStore* settingsStore = nullptr;
    PasswordVault* vault = nullptr;         // may be null: the password then stays in the settings file, scrambled
    PasswordVault* calendarVault = nullptr; // the same for the calendar password
    QString eventFolder;
    // What the events act on; null gives the system's own (tests hand in fakes).
    Opener* opener = nullptr;
    Power* power = nullptr;
    SoundOutput* soundOutput = nullptr;
    SystemClockSetter* clockSetter = nullptr;
    DialUpLinks* dialUpLinks = nullptr;
    // The autostart entry kept for the setting "Start at login", and the program it starts; null leaves the
    // desktop's autostart alone (tests).
    AutostartEntry* autostart = nullptr;
    QString programPath;
    SleepWatch* sleepWatch = nullptr;
    // The system's timers that wake the machine for an event; null gives the system's own.
    WakeTimers* wakeTimers = nullptr;
};

// The main controller. It owns the settings, the event table and the engine for the whole run, and is itself
// the small borderless desktop clock window (hidden unless the user shows the clock).
class QTimer;

class TnudForm : public QWidget, public EngineHost
{
    Q_OBJECT
public:
    explicit TnudForm(const AppEnvironment& env, QWidget* parent = nullptr);
    ~TnudForm() override;

    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }
    ::EvTable& table() { return *EvTable; }
    Clock& clock() { return *m_env.clock; }
    const WakeTimers* wakeTimers() const { return m_env.wakeTimers; }

    // Settings store operations.
    void LoadSettings();
    void SaveSettings() override;
    void SaveClockSettings() override;
    void SaveStickerSettings();
    void SaveCalendarPosition();
    // Reads the mail password from the keyring, once, if the settings file did not hold it. Everything that
    // shows or uses the password calls this first.
    void fetchPassword();
    // The same for the calendar password.
    void fetchCalendarPassword();

    // Event files.
    void LoadEventFile() { m_events.LoadEventFile(); }
    void SaveEventFile() { m_events.SaveEventFile(); }
    void SaveEventBackup() { m_events.SaveEventBackup(); }
    void LoadEventBackup() { m_events.LoadEventBackup(); }
    EventStore& eventStore() { return m_events; }
    // One sync with the calendar server; `done` learns its outcome. Asked for while a dialog edits the events, it
    // runs once the dialog closes.
    void syncCalendar(std::function<void(const CalendarSyncRunner::Outcome&)> done = {});
    // The periodic sync follows the settings (after the dialog's OK).
    void scheduleCalendarSync();
    // Puts an iCalendar file's events into the table, saves and re-arms (for `nudgel --import`).
    // Reads and parses the file on a thread, puts its events in, saves, and tells `done` once they are on disk.
    void importCalendar(const QString& path, std::function<void(const CalendarImport::Outcome&)> done);

    // The event engine.
    void ArmNextEvent();
    void ProcessStartupMessages();
    void PostNotification(const QString& line) override;
    void ReportFailure(const QString& eventName, const QString& what) override;
    DesktopNotifier& desktopNotifier() { return *m_desktopNotifier; }
    void PlayEventSound(const QString& customSound, int volume) override;
    void RepeatEventSound(const QString& customSound, int volume, int minutes) override;
    void PostEventNotification(const ArmedEvent& event) override;
    // The notification window that the event lines go to, from its creation on (lines from before it wait). Its
    // snooze choice starts at SnoozeMinutes, and a snooze adds its event.
    void attachNotificationWindow(TnudNotifForm* window);
    // Adds the one-off event that brings a snoozed notification back in `minutes`, saves and arms.
    void SnoozeEvent(const QString& name, const QString& customSound, int minutes);
    EventEngine& engine() { return *m_engine; }
    // Catching up with what passed unwatched (not running, asleep, disabled, the clock set forward): recurring
    // events move on, the missed ones are listed (with ShowMissed), and the next event is armed. Waits while an
    // editing dialog is open; its closing catches up.
    void CatchUp();
    MissedEvents& missedEvents() { return *m_missed; }
    // Opens the "Missed events" window (when there is anything to show).
    void showMissedEvents();
    MissedEventsWindow* missedEventsWindow() const;
    // The chimes, armed on the desktop clock's alarm.
    void nudCheckDing();
    Chimes& chimes() { return *m_chimes; }
    SoundPlayer& soundPlayer() { return *m_soundPlayer; }
    // The notification sounds waiting to come again; null until the notification window is attached.
    SoundRepeats* soundRepeats() const { return m_soundRepeats; }
    // The hidden alarm clock that goes off for the armed event.
    MomentAlarm* AlarmClock = nullptr;
    // What was performed, missed or dealt with, kept beside the event file.
    PerformanceRecord& performanceRecord() { return *m_record; }

    // "E&xit": closes this window, which ends the program.
    void ShutItemClick();

    // The other tray menu items.
    void PropItemClick();
    void WizItemClick();
    // Shows the History window, or brings it forward when it is open.
    void HistItemClick();
    void ClockItemClick();
    void StickItemClick();
    void CalItemClick();
    void HelpItemClick();
    void AboutItemClick();
    void DisItemClick();

    // The sticker and the calendar window are created after this window; once attached, the tray menu shows
    // and hides them, the sticker's settings are saved when it is destroyed and the calendar follows the
    // clock's day.
    void attachSticker(TStickerForm* sticker);
    void attachCalendar(TnudCalForm* calendar);
    // The clock, sticker and calendar that had no stored place go one under the other at the right edge of the
    // primary screen's available area (once both others are attached). Measuring them loads the font machinery,
    // which a program waiting with every window hidden does without: then the places are taken as the first of
    // them is shown. Where the desktop places the windows itself (Wayland), they get none of ours.
    void placeDeskWindowsFirstTime();

    // What "&Properties..." and "&Wizard..." run (the whole modal dialog, from opening to the end). Until one
    // is set its item stays disabled; while either runs, both items are disabled.
    void setPropertiesRunner(std::function<void()> runner);
    void setWizardRunner(std::function<void()> runner);

    ::TrayMenu* TrayPopupMenu = nullptr;
    ::TrayIcon* NudTrayIcon = nullptr;
    ::DesktopClock* DeskClock = nullptr;
    ClockFace* DingClock = nullptr;
    // The font and colour dialogs shared by the clock, the sticker and the Properties dialog.
    FontPicker* FontDialog = nullptr;
    ColorPicker* ClockColorDialog = nullptr;
    HelpViewer* Help = nullptr;

    bool PropertiesOpen = false;
    int ScrollBarWidth = 0;

signals:
    // "Enab&le" switched the event engine on: the next due event is to be armed now.
    void engineEnabled();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeDeskWindowsNow();
    // Whether a new line would stay hidden behind other windows: the notification window is open and the desktop
    // lets no program bring its windows forward (Wayland).
    bool notificationWindowMayStayCovered() const;
    // The line as a critical desktop notification with "Show" (and `moreActions`), for a window that stays covered.
    void notifyCovered(const QString& summary, const QString& line, const QStringList& moreActions,
                       const QStringList& tag);
    void FormDestroy();
    void showRegistryError();
    // A save that fails (a full disk) is told in the notification window.
    void watchSettingsSaves();
    void setUpTray();
    void setUpDesktopClock();
    void setUpEngine();
    void setUpCalendarSync();
    void calendarSyncFinished(const CalendarSyncRunner::Outcome& outcome);
    void editingClosed();
    void updateEditingItems();
    void runEditingDialog(const std::function<void()>& runner);
    EventAction* makeNetworkAction(int eventType, QObject* parent);
    void setUpMissedEvents();
    // The engine stops watching (switched off, asleep, ending); the moment is kept in the record and, for older
    // versions and a record that cannot be written, as LastSeen in the settings.
    void stopWatching();
    // Notes now as LastSeen in the settings: the mark of a record that cannot be written, and of older versions.
    void stampLastSeen();
    // The real moment the program last watched: where the record keeps it, else LastSeen, else when the event
    // file was last written.
    std::optional<qint64> lastWatched() const;
    // The tray tooltip's line about what comes next, and the midnight that turns "tomorrow" into "today".
    void updateNextTip();
    // The notification window is made ready (text measured, native window made) only when an event is due
    // within the hour: an idle program keeps the font machinery unloaded, a due reminder still shows at once.
    void prepareForNextEvent();

    std::unique_ptr<::FontPicker> m_fontPicker;
    std::unique_ptr<::ColorPicker> m_colorPicker;
    QPointer<TStickerForm> m_sticker;
    QPointer<TnudCalForm> m_calendar;
    std::function<void()> m_propertiesRunner;
    std::function<void()> m_wizardRunner;
    bool m_editingOpen = false;
    bool m_passwordFetched = true;
    bool m_calendarPasswordFetched = true;

    AppEnvironment m_env;
    Settings m_settings;
    std::unique_ptr<SaveFailureNotice> m_saveFailureNotice;
    std::unique_ptr<SaveFailureNotice> m_eventSaveNotice;
    // The notification window, once attached; lines for it from before (what was kept of a damaged event file).
    QPointer<TnudNotifForm> m_notifForm;
    QStringList m_earlyLines;
    QPointer<CalendarImportJob> m_importJob; // the import that runs, one at a time
    ::EvTable* EvTable;
    EventStore m_events;
    std::unique_ptr<Opener> m_ownOpener;
    std::unique_ptr<Power> m_ownPower;
    std::unique_ptr<WakeTimers> m_ownWakeTimers;
    std::unique_ptr<SystemClockSetter> m_ownClockSetter;
    std::unique_ptr<DialUpLinks> m_ownDialUpLinks;
    SoundPlayer* m_soundPlayer = nullptr;
    SoundRepeats* m_soundRepeats = nullptr; // made with the notification window
    std::unique_ptr<PerformanceRecord> m_record;
    EventEngine* m_engine = nullptr;
    MissedEvents* m_missed = nullptr;
    QPointer<MissedEventsWindow> m_missedWindow;
    QPointer<HistoryWindow> m_historyWindow; // a window of its own, closed with this one
    std::unique_ptr<SleepWatch> m_ownSleepWatch;
    QTimer* m_midnight = nullptr;
    // Gets the notification window ready an hour before the next event (see prepareForNextEvent).
    QTimer* m_prepareAhead = nullptr;
    Chimes* m_chimes = nullptr;
    DesktopNotifier* m_desktopNotifier = nullptr;
    CalendarSyncRunner* m_calendarSync = nullptr;
    QTimer* m_calendarTimer = nullptr;
    QList<std::function<void(const CalendarSyncRunner::Outcome&)>> m_syncWaiters;
    bool m_syncAfterEditing = false;
    bool m_syncByHand = false; // its outcome is shown even when it succeeds
};
