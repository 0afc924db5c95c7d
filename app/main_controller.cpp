#include "app/main_controller.h"

#include "app/error_box.h"
#include "settings/settings_io.h"
#include "desk/font_picker.h"
#include "platform/opener.h"
#include "platform/power.h"
#include "platform/dial_up_links.h"
#include "platform/system_clock_setter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStyle>

using namespace Qt::StringLiterals;

TnudForm* nudForm = nullptr;

TnudForm::TnudForm(const AppEnvironment& env, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), m_env(env), EvTable(new ::EvTable(this)),
      m_events(*EvTable, env.eventFolder)
{
    nudForm = this;
    setObjectName(u"nudForm"_s);
    setWindowTitle(u"Nudgel!"_s);

    // Every setting starts at its default (the Settings initialisers); the counters and flags are cleared.
    m_settings = Settings();

    LoadSettings();
    setUpTray();
    LoadEventFile();
    EvTable->setOrder(m_settings.Index);
    setUpDesktopClock();
    setUpEngine();

    ScrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

TnudForm::~TnudForm()
{
    FormDestroy();
    if (nudForm == this)
        nudForm = nullptr;
}

void TnudForm::FormDestroy()
{
    SaveClockSettings();
}

void TnudForm::showRegistryError()
{
    ErrorBox::show(u"Nudgel!"_s, u"Error in system registry"_s);
}

void TnudForm::LoadSettings()
{
    EvTable->openEmpty();
    if (!SettingsIo::LoadSettings(m_settings, *m_env.settingsStore, m_env.vault))
        showRegistryError();
}

void TnudForm::SaveSettings()
{
    if (!SettingsIo::SaveSettings(m_settings, EvTable->recordCount(), *m_env.settingsStore, m_env.vault))
        showRegistryError();
}

void TnudForm::SaveClockSettings()
{
    m_settings.ClockLeft = x();
    m_settings.ClockTop = y();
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
