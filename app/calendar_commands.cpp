#include "app/calendar_commands.h"

#include "settings/json_settings_store.h"
#include "settings/settings.h"
#include "settings/settings_io.h"
#include "engine/event_merge.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "engine/ical_calendar.h"
#include "platform/single_instance.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kMaxImportSize = 64 * 1024 * 1024;

// The settings and the events as they are on disk.
struct Home
{
    Settings settings;
    EvTable table;
    JsonSettingsStore store{JsonSettingsStore::defaultPath()};
    EventStore events{table, settings};

    Home()
    {
        SettingsIo::LoadSettings(settings, store, nullptr);
        events.LoadEventFile();
    }

    ICalendar::Context context() const { return {settings.MachineId, QDateTime::currentDateTime(), QString()}; }
};

int exportTo(const QString& path, QTextStream& out, QTextStream& err)
{
    Home home;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(ICalendar::exportCalendar(home.table.storedRecords(), home.context())) < 0 || !file.commit()) {
        err << path << u": cannot be written: "_s << file.errorString() << Qt::endl;
        return 1;
    }
    out << home.table.recordCount() << u" events written to "_s << path << Qt::endl;
    return 0;
}

int importFrom(const QString& path, QTextStream& out, QTextStream& err)
{
    // The events are changed in the file itself, which a running copy would overwrite with its own table.
    SingleInstance instance(u"NUDGEL_MUTEX"_s);
    if (!instance.tryAcquire()) {
        err << u"Nudgel is running: import the file from its Properties dialog"_s << Qt::endl;
        return 1;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << path << u": "_s << file.errorString() << Qt::endl;
        return 1;
    }
    if (file.size() > kMaxImportSize) {
        err << path << u": the file is larger than 64 MB"_s << Qt::endl;
        return 1;
    }
    Home home;
    const ICalendar::ImportResult result = ICalendar::importCalendar(file.readAll(), home.context());
    if (!result.ok()) {
        err << path << u": "_s << result.error << Qt::endl << u"Nothing was imported."_s << Qt::endl;
        return 1;
    }
    const MergeCount count = mergeByUid(home.table, result.records);
    home.events.SaveEventFile();
    home.settings.EvNum = home.table.recordCount();
    SettingsIo::SaveSettings(home.settings, home.store, nullptr);
    for (const QString& line : result.report)
        out << line << Qt::endl;
    out << count.added << u" events added, "_s << count.updated << u" updated"_s << Qt::endl;
    return 0;
}
} // namespace

std::optional<int> runCalendarCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption exportOption(u"export"_s, u"Write every event to an iCalendar file."_s, u"file.ics"_s);
    const QCommandLineOption importOption(u"import"_s, u"Add or update events from an iCalendar file."_s,
                                          u"file.ics"_s);
    parser.addOption(exportOption);
    parser.addOption(importOption);
    // Options meant for others (Qt's own, or the desktop's) are left to them.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    if (!parser.parse(arguments))
        return std::nullopt;
    if (parser.isSet(exportOption))
        return exportTo(parser.value(exportOption), out, err);
    if (parser.isSet(importOption))
        return importFrom(parser.value(importOption), out, err);
    return std::nullopt;
}
