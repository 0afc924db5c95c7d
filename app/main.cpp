// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/bus_service.h"
#include "app/calendar_commands.h"
#include "app/command_line.h"
#include "app/nudgel_application.h"
#include "app/program.h"
#include "app/program_commands.h"
#include "app/request_dispatcher.h"
#include "app/script_commands.h"
#include "app/start_up.h"
#include "app/tray_icon.h"
#include "app/tray_host_wait.h"
#include "settings/json_settings_store.h"
#include "settings/plugin_password_vault.h"
#include "platform/autostart_entry.h"
#include "platform/clock.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "translations/language.h"

#include <QDBusConnection>
#include <QScopeGuard>
#include <QSessionManager>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// How long the program waits for a notification area before it shows Properties instead.
constexpr int kTrayHostWaitMs = 10'000;

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}
} // namespace

// Exit codes: 0 done, 1 a request could not be carried out, 2 a wrong command line.
int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineRequest request = CommandLine::parse(arguments);
    switch (request.action) {
    case CommandLineRequest::Action::Error:
    case CommandLineRequest::Action::Help: {
        // Told in the user's language, which needs an application object; a start does without it here.
        QCoreApplication core(argc, argv);
        Language::install(core);
        const CommandLineRequest told = CommandLine::parse(arguments);
        if (told.action == CommandLineRequest::Action::Error) {
            print(stderr, u"nudgel: "_s + told.text + u'\n');
            return 2;
        }
        print(stdout, told.text);
        return 0;
    }
    case CommandLineRequest::Action::Version:
        print(stdout, request.text);
        return 0;
    case CommandLineRequest::Action::List:
    case CommandLineRequest::Action::Next:
    case CommandLineRequest::Action::History: {
        // A script's question needs neither a display nor the tray program.
        QCoreApplication core(argc, argv);
        Language::install(core);
        return ScriptCommands::run(request);
    }
    case CommandLineRequest::Action::Export:
    case CommandLineRequest::Action::Import:
    case CommandLineRequest::Action::Sync: {
        QCoreApplication core(argc, argv);
        Language::install(core);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return CalendarCommands::run(request, out, err);
    }
    case CommandLineRequest::Action::Start:
        break;
    }

    SingleInstance instance(u"NUDGEL_MUTEX"_s);
    SingleInstance::Holder holder;
    const bool acquired = instance.tryAcquire();
    if (!acquired) {
        holder = instance.holder();
        if (holder.runningCopy) {
            // The usual second start: no windows, only the request handed over.
            QCoreApplication core(argc, argv);
            Language::install(core);
            return StartUp::handOver(request.commands, holder.pid);
        }
    }

    NudgelApplication app(argc, argv);
    // Ending the session, SIGTERM or Ctrl+C end the program as its own Exit command does, in every state: caught
    // from here on, so that a request that comes while a message box of the start-up waits for its OK (or while
    // anything else runs a modal loop) is not lost.
    TerminationSignals termination;
    if (!acquired) {
        // No running copy holds the lock, yet a copy may still answer on the bus; only when none does is the
        // lock taken over.
        if (StartUp::handOverIfAnswered(request.commands))
            return 0;
        if (!instance.takeOver()) {
            StartUp::reportBlockedStart(instance.lockPath(), holder.reason);
            return 1;
        }
        print(stderr, u"nudgel: "_s +
                          QCoreApplication::translate("StartUp", "took over the lock file %1 (%2)")
                              .arg(instance.lockPath(), holder.reason) +
                          u'\n');
    }
    // Nothing runs that "--quit" could end.
    if (request.commands == QList<WindowCommand>{WindowCommand::Quit})
        return 0;

    // The bus name is taken in the event loop's first turn, once the tray icon is up: a second start that comes
    // before finds the lock held and tries again for a while, and its requests wait until the program is up.
    RequestDispatcher dispatcher;
    BusService service(dispatcher);
    QTimer::singleShot(0, &service, [&service] {
        if (!service.registerOn(QDBusConnection::sessionBus()))
            print(stderr, u"nudgel: "_s +
                              QCoreApplication::translate("StartUp",
                                                          "no session bus; a second start will not reach this copy") +
                              u'\n');
    });

    // The tray icon is made once a notification area is there, however late its panel comes. On a desktop
    // without one the program would be invisible: it shows Properties once. The wait counts from the start, while
    // the windows are being made.
    TrayHostWatch trayHosts(QDBusConnection::sessionBus());
    TrayHostWait trayWait(trayHosts, kTrayHostWaitMs);
    QObject::connect(&trayWait, &TrayHostWait::noTrayHost, &dispatcher,
                     [&dispatcher] { dispatcher.request(WindowCommand::Properties); });
    trayWait.start();

    JsonSettingsStore store(JsonSettingsStore::defaultPath());
    PluginPasswordVault vault; // the keyring is reached only once the mail password is needed
    AutostartEntry autostart;
    AppEnvironment env;
    env.clock = &RealClock::instance();
    env.settingsStore = &store;
    env.vault = &vault;
    PluginPasswordVault calendarVault(u"calendar"_s);
    env.calendarVault = &calendarVault;
    env.eventFolder = EventStore::defaultFolder();
    env.autostart = &autostart;
    env.programPath = QCoreApplication::applicationFilePath();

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
        TrayIcon& trayIcon = *program->mainController().NudTrayIcon;
        trayIcon.appear(trayWait.found());
        QObject::connect(&trayWait, &TrayHostWait::hostFound, &trayIcon, &TrayIcon::appear);
        ProgramCommands commands(program->mainController());
        dispatcher.setTarget(&commands);
        const auto detach = qScopeGuard([&dispatcher] { dispatcher.setTarget(nullptr); });
        for (WindowCommand command : request.commands)
            dispatcher.request(command);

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
