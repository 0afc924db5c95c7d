#pragma once

#include "app/settings/settings.h"
#include "engine/event_store.h"
#include "engine/event_table.h"

#include <QWidget>

#include <memory>

class Clock;
class SettingsStore;
class PasswordVault;

// What the main controller is given from outside: where time comes from, where settings and events live.
struct AppEnvironment
{
    Clock* clock = nullptr;
    SettingsStore* settingsStore = nullptr;
    PasswordVault* vault = nullptr; // may be null: the password then stays in the settings file, scrambled
    QString eventFolder;
};

// The main controller. It owns the settings, the event table and the engine for the whole run, and is itself
// the small borderless desktop clock window (hidden unless the user shows the clock).
class TnudForm : public QWidget
{
    Q_OBJECT
public:
    explicit TnudForm(const AppEnvironment& env, QWidget* parent = nullptr);
    ~TnudForm() override;

    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }
    ::EvTable& table() { return *EvTable; }
    Clock& clock() { return *m_env.clock; }

    // Settings store operations.
    void LoadSettings();
    void SaveSettings();
    void SaveClockSettings();
    void SaveStickerSettings();
    void SaveCalendarPosition();

    // Event files.
    void LoadEventFile() { m_events.LoadEventFile(); }
    void SaveEventFile() { m_events.SaveEventFile(); }
    void SaveEventBackup() { m_events.SaveEventBackup(); }
    void LoadEventBackup() { m_events.LoadEventBackup(); }
    EventStore& eventStore() { return m_events; }

    // "E&xit": closes this window, which ends the program.
    void ShutItemClick();

    bool RunningOnNT = false;
    bool PropertiesOpen = false;
    bool MailCheckBusy = false;
    bool MailSendBusy = false;
    bool SyncBusy = false;
    int ScrollBarWidth = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormDestroy();
    void showRegistryError();

    AppEnvironment m_env;
    Settings m_settings;
    ::EvTable* EvTable;
    EventStore m_events;
};

// The one main controller of the running program; set as soon as its construction begins.
extern TnudForm* nudForm;
