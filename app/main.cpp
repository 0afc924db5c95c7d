#include "app/nudgel_application.h"
#include "app/program.h"
#include "settings/json_settings_store.h"
#include "settings/plugin_password_vault.h"
#include "platform/clock.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"

#include <QSessionManager>

using namespace Qt::StringLiterals;

// The command line is not used, and the exit code is always 0.
int main(int argc, char* argv[])
{
    NudgelApplication app(argc, argv);
    SingleInstance instance(u"NUDGEL_MUTEX"_s);
    if (!instance.tryAcquire())
        return 0;

    JsonSettingsStore store(JsonSettingsStore::defaultPath());
    PluginPasswordVault vault; // the keyring is reached only once the mail password is needed
    AppEnvironment env;
    env.clock = &RealClock::instance();
    env.settingsStore = &store;
    env.vault = &vault;
    env.eventFolder = EventStore::defaultFolder();

    // Ending the session, SIGTERM or Ctrl+C end the program as its own Exit command does. The signals are caught
    // from here on; one that comes while the windows are still being made is acted on once the program runs.
    TerminationSignals termination;
    try {
        Program program(env);
        QObject::connect(&termination, &TerminationSignals::terminateRequested, &program.mainController(),
                         &TnudForm::ShutItemClick);
        if (termination.requested())
            QMetaObject::invokeMethod(&program.mainController(), &TnudForm::ShutItemClick, Qt::QueuedConnection);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &program.mainController(),
                         [&program](QSessionManager&) { program.saveSessionState(); });
        app.exec();
    } catch (...) {
        NudgelApplication::showException(std::current_exception());
    }
    return 0;
}
