// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace CommandLine {
namespace {
struct WindowOption
{
    QString name;
    WindowCommand command;
    QString description;
};

const QList<WindowOption>& windowOptions()
{
    static const QList<WindowOption> options = {
        {u"properties"_s, WindowCommand::Properties, u"Open the Properties dialog."_s},
        {u"wizard"_s, WindowCommand::Wizard, u"Make a new event with the Events Wizard."_s},
        {u"show-clock"_s, WindowCommand::ShowClock, u"Show the desktop clock, or hide it when it is shown."_s},
        {u"show-sticker"_s, WindowCommand::ShowSticker, u"Show the sticker, or hide it when it is shown."_s},
        {u"show-calendar"_s, WindowCommand::ShowCalendar, u"Show the calendar, or hide it when it is shown."_s},
        {u"disable"_s, WindowCommand::Disable, u"Stop performing events (the chimes go on)."_s},
        {u"enable"_s, WindowCommand::Enable, u"Perform events again."_s},
        {u"quit"_s, WindowCommand::Quit, u"End the running program, saving as Exit does."_s},
    };
    return options;
}

CommandLineRequest error(const QString& message)
{
    CommandLineRequest r;
    r.action = CommandLineRequest::Action::Error;
    r.text = message + u"\nTry 'nudgel --help' for the options."_s;
    return r;
}
} // namespace

CommandLineRequest parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Nudgel! keeps your events and performs them on time. Started without options it runs in the "
        "notification area; started again, it hands its request to the copy that runs."_s);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help and end."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Show the program's version and end."_s);
    const QCommandLineOption list(u"list"_s, u"Print every event: name, due date and time, type, recurrence, state."_s);
    const QCommandLineOption json(u"json"_s, u"With --list or --history: print one JSON array instead."_s);
    const QCommandLineOption next(u"next"_s, u"Print the next event to be performed; exit code 1 when none is."_s);
    const QCommandLineOption history(u"history"_s, u"Print what became of each performance of an event, newest "
                                                   "first: when, event, action, what happened."_s);
    const QCommandLineOption exportTo(u"export"_s, u"Write every event to an iCalendar file."_s, u"file.ics"_s);
    const QCommandLineOption importFrom(u"import"_s, u"Add or update events from an iCalendar file."_s, u"file.ics"_s);
    const QCommandLineOption sync(u"sync"_s, u"Sync the events with the calendar server once; exit code 1 when "
                                             "it fails."_s);
    QList<QCommandLineOption> all = {help, version};
    for (const WindowOption& w : windowOptions())
        all.append(QCommandLineOption(w.name, w.description));
    all << list << json << next << history << exportTo << importFrom << sync;
    parser.addOptions(all);

    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(u"Unexpected argument: "_s + parser.positionalArguments().constFirst());
    // Each option once: a doubled one is most likely a mistake in a script, and a toggle given twice would
    // undo itself.
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption& option : std::as_const(all)) {
        const auto count = std::count_if(given.begin(), given.end(),
                                         [&option](const QString& n) { return option.names().contains(n); });
        if (count > 1)
            return error(u"The option --"_s + option.names().constLast() + u" is given more than once."_s);
    }

    CommandLineRequest r;
    if (parser.isSet(help)) {
        r.action = CommandLineRequest::Action::Help;
        r.text = parser.helpText();
        r.text.replace(QRegularExpression(u"^Usage: \\S*"_s), u"Usage: nudgel"_s);
        return r;
    }
    if (parser.isSet(version)) {
        r.action = CommandLineRequest::Action::Version;
        r.text = u"Nudgel! 4.1\n"_s;
        return r;
    }
    for (const WindowOption& w : windowOptions()) {
        if (parser.isSet(w.name))
            r.commands.append(w.command);
    }
    if (r.commands.contains(WindowCommand::Disable) && r.commands.contains(WindowCommand::Enable))
        return error(u"--disable and --enable exclude each other."_s);
    const int calendarWork = int(parser.isSet(exportTo)) + int(parser.isSet(importFrom)) + int(parser.isSet(sync));
    if (calendarWork > 0) {
        if (calendarWork > 1 || !r.commands.isEmpty() || parser.isSet(list) || parser.isSet(next) ||
            parser.isSet(history) || parser.isSet(json))
            return error(u"--export, --import and --sync go alone."_s);
        if (parser.isSet(exportTo)) {
            r.action = CommandLineRequest::Action::Export;
            r.text = parser.value(exportTo);
        } else if (parser.isSet(importFrom)) {
            r.action = CommandLineRequest::Action::Import;
            r.text = parser.value(importFrom);
        } else {
            r.action = CommandLineRequest::Action::Sync;
        }
        return r;
    }
    const int scripting = int(parser.isSet(list)) + int(parser.isSet(next)) + int(parser.isSet(history));
    if (scripting > 1)
        return error(u"--list, --next and --history exclude each other."_s);
    if (scripting > 0 && !r.commands.isEmpty())
        return error(u"--list, --next and --history cannot be mixed with window commands."_s);
    if (parser.isSet(json) && !parser.isSet(list) && !parser.isSet(history))
        return error(u"--json goes with --list or --history only."_s);
    if (parser.isSet(list)) {
        r.action = CommandLineRequest::Action::List;
        r.json = parser.isSet(json);
    } else if (parser.isSet(history)) {
        r.action = CommandLineRequest::Action::History;
        r.json = parser.isSet(json);
    } else if (parser.isSet(next)) {
        r.action = CommandLineRequest::Action::Next;
    }
    return r;
}

QString methodName(WindowCommand command)
{
    switch (command) {
    case WindowCommand::Properties:
        return u"Properties"_s;
    case WindowCommand::Wizard:
        return u"Wizard"_s;
    case WindowCommand::ShowClock:
        return u"ShowClock"_s;
    case WindowCommand::ShowSticker:
        return u"ShowSticker"_s;
    case WindowCommand::ShowCalendar:
        return u"ShowCalendar"_s;
    case WindowCommand::Disable:
        return u"Disable"_s;
    case WindowCommand::Enable:
        return u"Enable"_s;
    case WindowCommand::Quit:
        return u"Quit"_s;
    }
    return {};
}
} // namespace CommandLine
