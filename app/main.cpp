#include "app/calendar_commands.h"
#include "app/nudgel_application.h"
#include "app/program.h"
#include "settings/json_settings_store.h"
#include "settings/keychain_vault.h"
#include "platform/clock.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"

#include <QSessionManager>
#include <QTextStream>

using namespace Qt::StringLiterals;

// Without options the program starts in the tray and always ends with 0; --export and --import do their work and
// end with 0 on success, 1 with the reason on the error output otherwise.
int main(int argc, char* argv[])
{
    {
        QCoreApplication tool(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (const std::optional<int> code = runCalendarCommand(tool.arguments(), out, err))
            return *code;
    }
    NudgelApplication app(argc, argv);
    SingleInstance instance(u"NUDGEL_MUTEX"_s);
    if (!instance.tryAcquire())
        return 0;

    JsonSettingsStore store(JsonSettingsStore::defaultPath());
    KeychainVault vault;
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
