// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/calendar_commands.h"

#include "app/remote_copy.h"
#include "settings/json_settings_store.h"
#include "settings/plugin_password_vault.h"
#include "settings/settings.h"
#include "settings/settings_io.h"
#include "engine/calendar_import.h"
#include "engine/calendar_sync_runner.h"
#include "engine/event_origin.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "engine/ical_calendar.h"
#include "platform/single_instance.h"
#include "platform/user_path.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// An import of a large file may take the running copy a while.
constexpr int kRemoteImportTimeoutMs = 60'000;
// A sync makes several requests, each bounded by the time-out of the Connection page (at most 5 minutes).
constexpr int kRemoteSyncTimeoutMs = 30 * 60'000;

// The settings and the events as they are on disk.
struct Home
{
    Settings settings;
    EvTable table;
    JsonSettingsStore store{JsonSettingsStore::defaultPath()};
    EventStore events{table};

    Home()
    {
        SettingsIo::LoadSettings(settings, store, nullptr);
        // The machine's identity goes with every event that acts on it, so that it acts nowhere else: a home that
        // has never run the program gets it now, as its first start would.
        if (settings.MachineId.isEmpty()) {
            settings.MachineId = EventOrigin::newMachineId();
            SettingsIo::SaveValue(settings, store, u"MachineId");
        }
        events.LoadEventFile();
    }

    ICalendar::Context context() const { return {settings.MachineId, QDateTime::currentDateTime(), QString()}; }
};

int exportTo(const QString& path, QTextStream& out, QTextStream& err)
{
    Home home;
    const QString failure = CalendarImport::exportFile(path, home.table.storedRecords(), home.context());
    if (!failure.isEmpty()) {
        err << QCoreApplication::translate("CalendarCommands", "%1: cannot be written: %2").arg(path, failure)
            << Qt::endl;
        return 1;
    }
    // Written through a pipe (`--export /dev/stdout | ...`), the calendar may be what the standard output carries.
    (UserPath::look(path).kind == UserPath::Kind::Stream ? err : out)
        << QCoreApplication::translate("CalendarCommands", "%1 events written to %2")
               .arg(home.table.recordCount())
               .arg(path)
        << Qt::endl;
    return 0;
}

// What a running copy made of the request, as an exit code; none when no copy runs or the bus is missing, and
// the command is to be carried out here.
std::optional<int> answeredByRunningCopy(const RemoteCopy::Reply& reply, QTextStream& out, QTextStream& err)
{
    switch (reply.outcome) {
    case RemoteCopy::Outcome::Done:
        out << reply.text << Qt::endl;
        return 0;
    case RemoteCopy::Outcome::Failed:
        err << reply.text << Qt::endl;
        return 1;
    case RemoteCopy::Outcome::NoAnswer:
        err << QCoreApplication::translate("CalendarCommands", "The running Nudgel does not answer: %1").arg(reply.text)
            << Qt::endl;
        return 1;
    case RemoteCopy::Outcome::NoBus:
    case RemoteCopy::Outcome::NotRunning:
        break;
    }
    return std::nullopt;
}

// What a running copy is given to read: the file itself, or for a pipe or a device (whose stream only this process
// has, `/dev/stdin` above all) a private copy of what it gave, read here within the same bounds.
struct ImportSource
{
    QString path;
    std::unique_ptr<QTemporaryFile> copy;
    QString error;
};

ImportSource sourceFor(const QString& path)
{
    if (UserPath::look(path).kind != UserPath::Kind::Stream)
        return {path, nullptr, {}};
    const UserPath::ReadResult read =
        UserPath::read(path, CalendarImport::kMaxFileSize, CalendarImport::kStreamTimeoutMs);
    if (!read.ok())
        return {{}, nullptr, read.error};
    auto copy = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/nudgel-import-XXXXXX.ics"_s);
    if (!copy->open() || copy->write(read.bytes) != read.bytes.size() || !copy->flush())
        return {{},
                nullptr,
                QCoreApplication::translate("CalendarCommands", "%1: cannot keep a copy to import: %2")
                    .arg(path, copy->errorString())};
    copy->close();
    const QString copyPath = copy->fileName();
    return {copyPath, std::move(copy), {}};
}

int importFrom(const QString& given, QTextStream& out, QTextStream& err)
{
    const QString path = QFileInfo(given).absoluteFilePath();
    const ImportSource source = sourceFor(path);
    if (!source.error.isEmpty()) {
        err << source.error << Qt::endl;
        return 1;
    }
    // Messages name the file the user named, not the copy.
    const auto named = [&](QString text) { return source.copy ? text.replace(source.path, path) : text; };
    // A running copy holds the table: the file is put in there, or the copy's next save would undo the import.
    RemoteCopy::Reply reply = RemoteCopy::call(u"Import"_s, {source.path}, kRemoteImportTimeoutMs);
    reply.text = named(reply.text);
    if (const std::optional<int> code = answeredByRunningCopy(reply, out, err))
        return *code;
    SingleInstance instance(u"NUDGEL_MUTEX"_s);
    if (!instance.tryAcquire()) {
        err << QCoreApplication::translate("CalendarCommands", "Nudgel is running but cannot be reached on the session "
                                                               "bus: import the file from its Properties dialog")
            << Qt::endl;
        return 1;
    }
    Home home;
    const CalendarImport::Outcome outcome = CalendarImport::importFile(source.path, home.table, home.context());
    if (!outcome.ok) {
        err << named(outcome.text) << Qt::endl;
        return 1;
    }
    std::optional<QString> failure;
    home.events.SaveEventFile([&failure](bool ok, const QString& why) { failure = ok ? QString() : why; });
    home.events.finishSaves();
    if (!failure || !failure->isEmpty()) {
        err << QCoreApplication::translate("CalendarCommands", "The events cannot be saved (%1): nothing was imported.")
                   .arg(failure.value_or(QString()))
            << Qt::endl;
        return 1;
    }
    SettingsIo::SaveSettings(home.settings, home.table.recordCount(), home.store, nullptr);
    out << named(outcome.text) << Qt::endl;
    return 0;
}

int syncOnce(QTextStream& out, QTextStream& err)
{
    // A running copy holds the table and syncs it; the answer comes when its sync ends.
    if (const std::optional<int> code =
            answeredByRunningCopy(RemoteCopy::call(u"Sync"_s, {}, kRemoteSyncTimeoutMs), out, err))
        return *code;
    SingleInstance instance(u"NUDGEL_MUTEX"_s);
    if (!instance.tryAcquire()) {
        err << QCoreApplication::translate("CalendarCommands",
                                           "Nudgel is running but cannot be reached on the session bus")
            << Qt::endl;
        return 1;
    }
    Home home;
    if (home.settings.CalDavPas.isEmpty() && !home.settings.CalDavUser.isEmpty()) {
        PluginPasswordVault keyring(u"calendar"_s);
        home.settings.CalDavPas = keyring.readPassword().value_or(QString());
    }
    CalendarSyncRunner runner(home.table, home.events, home.settings);
    CalendarSyncRunner::Outcome outcome;
    QEventLoop loop;
    QObject::connect(&runner, &CalendarSyncRunner::finished, &loop, [&](const CalendarSyncRunner::Outcome& o) {
        outcome = o;
        loop.quit();
    });
    runner.start(home.settings.CalDavPas, QDateTime::currentDateTime());
    loop.exec();
    if (outcome.localChanges > 0)
        SettingsIo::SaveSettings(home.settings, home.table.recordCount(), home.store, nullptr);
    for (const QString& line : std::as_const(outcome.report))
        (outcome.ok ? out : err) << line << Qt::endl;
    (outcome.ok ? out : err) << outcome.message << Qt::endl;
    return outcome.ok ? 0 : 1;
}
} // namespace

namespace CalendarCommands {
int run(const CommandLineRequest& request, QTextStream& out, QTextStream& err)
{
    switch (request.action) {
    case CommandLineRequest::Action::Export:
        return exportTo(request.text, out, err);
    case CommandLineRequest::Action::Import:
        return importFrom(request.text, out, err);
    case CommandLineRequest::Action::Sync:
        return syncOnce(out, err);
    default:
        return 1;
    }
}
} // namespace CalendarCommands
