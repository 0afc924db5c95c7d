#include "app/nudgel_application.h"
#include "app/program.h"
#include "settings/json_settings_store.h"
#include "settings/plugin_password_vault.h"
#include "platform/clock.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"

#include <QSessionManager>

#include <memory>

using namespace Qt::StringLiterals;

// The command line is not used, and the exit code is always 0.
int main(int argc, char* argv[])
{
    NudgelApplication app(argc, argv);
    // Ending the session, SIGTERM or Ctrl+C end the program as its own Exit command does, in every state: caught
    // from the very start, so that a request that comes while a message box of the start-up waits for its OK
    // (or while anything else runs a modal loop) is not lost.
    TerminationSignals termination;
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

    std::unique_ptr<Program> program;
    QObject::connect(&termination, &TerminationSignals::terminateRequested, &app, [&program] {
        if (program) {
            program->mainController().ShutItemClick();
            return;
        }
        // Still starting: every modal loop that runs now ends (a message box returns as if answered), the start
        // finishes, and the program then ends as below.
        QCoreApplication::exit(0);
    });
    try {
        program = std::make_unique<Program>(env);
        if (termination.requested())
            QMetaObject::invokeMethod(&program->mainController(), &TnudForm::ShutItemClick, Qt::QueuedConnection);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &program->mainController(),
                         [&program](QSessionManager&) { program->saveSessionState(); });
        app.exec();
        program.reset();
    } catch (...) {
        NudgelApplication::showException(std::current_exception());
    }
    return 0;
}
