// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace CommandLine {
namespace {
// One window command as an option: the name after "--", the command it adds, and help text that is
// not yet translated.
struct WindowOption
{
    QString name;
    WindowCommand command;
    const char* description; // translated when the help is made
};

// Built once on first use. Its order is the order in which commands are returned, whatever order
// the user typed them in.
const QList<WindowOption>& windowOptions()
{
    static const QList<WindowOption> options = {
        {u"properties"_s, WindowCommand::Properties, QT_TRANSLATE_NOOP("CommandLine", "Open the Properties dialog.")},
        {u"wizard"_s, WindowCommand::Wizard,
         QT_TRANSLATE_NOOP("CommandLine", "Make a new event with the Events Wizard.")},
        {u"show-clock"_s, WindowCommand::ShowClock,
         QT_TRANSLATE_NOOP("CommandLine", "Show the desktop clock, or hide it when it is shown.")},
        {u"show-sticker"_s, WindowCommand::ShowSticker,
         QT_TRANSLATE_NOOP("CommandLine", "Show the sticker, or hide it when it is shown.")},
        {u"show-calendar"_s, WindowCommand::ShowCalendar,
         QT_TRANSLATE_NOOP("CommandLine", "Show the calendar, or hide it when it is shown.")},
        {u"disable"_s, WindowCommand::Disable,
         QT_TRANSLATE_NOOP("CommandLine", "Stop performing events (the chimes go on).")},
        {u"enable"_s, WindowCommand::Enable, QT_TRANSLATE_NOOP("CommandLine", "Perform events again.")},
        {u"quit"_s, WindowCommand::Quit,
         QT_TRANSLATE_NOOP("CommandLine", "End the running program, saving as Exit does.")},
    };
    return options;
}

// The hint line follows the parser's message or our own, so every error ends by pointing to the
// help.
CommandLineRequest error(const QString& message)
{
    CommandLineRequest r;
    r.action = CommandLineRequest::Action::Error;
    r.text = message + u'\n' + QCoreApplication::translate("CommandLine", "Try 'nudgel --help' for the options.");
    return r;
}
} // namespace

CommandLineRequest parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Nudgel! keeps your events and performs them on time. Started without options it "
                       "runs in the notification area; started again, it hands its request to the copy "
                       "that runs."));
    // In this mode "-list" is read as "--list", not as the letters l, i, s, t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help and version each take a short and a long name; every other option takes only a long
    // one.
    const QCommandLineOption help({u"h"_s, u"help"_s},
                                  QCoreApplication::translate("CommandLine", "Show this help and end."));
    const QCommandLineOption version({u"v"_s, u"version"_s},
                                     QCoreApplication::translate("CommandLine", "Show the program's version and end."));
    const QCommandLineOption list(
        u"list"_s, QCoreApplication::translate("CommandLine",
                                               "Print every event: name, due date and time, type, recurrence, state."));
    const QCommandLineOption json(
        u"json"_s,
        QCoreApplication::translate("CommandLine", "With --list or --history: print one JSON array instead."));
    const QCommandLineOption next(
        u"next"_s,
        QCoreApplication::translate("CommandLine", "Print the next event to be performed; exit code 1 when none is."));
    const QCommandLineOption history(
        u"history"_s,
        QCoreApplication::translate("CommandLine", "Print what became of each performance of an event, newest "
                                                   "first: when, event, action, what happened."));
    const QCommandLineOption exportTo(
        u"export"_s, QCoreApplication::translate("CommandLine", "Write every event to an iCalendar file."),
        QCoreApplication::translate("CommandLine", "file.ics"));
    const QCommandLineOption importFrom(
        u"import"_s, QCoreApplication::translate("CommandLine", "Add or update events from an iCalendar file."),
        QCoreApplication::translate("CommandLine", "file.ics"));
    const QCommandLineOption sync(
        u"sync"_s,
        QCoreApplication::translate("CommandLine", "Sync the events with the calendar server once; exit code 1 "
                                                   "when it fails."));
    QList<QCommandLineOption> all = {help, version};
    // The table only marked the descriptions for translation; they are translated here, in the
    // same context, as the options are made.
    for (const WindowOption& w : windowOptions())
        all.append(QCommandLineOption(w.name, QCoreApplication::translate("CommandLine", w.description)));
    all << list << json << next << history << exportTo << importFrom << sync;
    parser.addOptions(all);

    // Unknown options and a missing value after --export or --import end here with Qt's own
    // message.
    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(QCoreApplication::translate("CommandLine", "Unexpected argument: %1")
                         .arg(parser.positionalArguments().constFirst()));
    // Each option once: a doubled one is most likely a mistake in a script, and a toggle given twice would
    // undo itself.
    const QStringList given = parser.optionNames();
    // optionNames lists each name as typed, repeats included, so "-h --help" counts two for the
    // help option and is refused. The message names the option by its last name, "help".
    for (const QCommandLineOption& option : std::as_const(all)) {
        const auto count = std::count_if(given.begin(), given.end(),
                                         [&option](const QString& n) { return option.names().contains(n); });
        if (count > 1)
            return error(QCoreApplication::translate("CommandLine", "The option --%1 is given more than once.")
                             .arg(option.names().constLast()));
    }

    CommandLineRequest r;
    // Help is tested before everything below, so "--help --quit" only prints help; version comes
    // next.
    if (parser.isSet(help)) {
        r.action = CommandLineRequest::Action::Help;
        r.text = parser.helpText();
        // The program's name, not the path it was started by, after Qt's "Usage: " in the user's language.
        // Qt's own text, in Qt's translations (not listed in ours: the names are not literals to lupdate).
        static const char* const parserContext = "QCommandLineParser";
        static const char* const usageText = "Usage: %1";
        // Qt's "Usage: %1" with an empty argument gives the translated prefix alone, "Usage: " in
        // English.
        const QString usage = QCoreApplication::translate(parserContext, usageText).arg(QString());
        // The prefix at the start, and the path right after it up to the first space, become the
        // prefix and "nudgel": "Usage: /usr/bin/nudgel [options]" turns into "Usage: nudgel
        // [options]".
        r.text.replace(QRegularExpression(u'^' + QRegularExpression::escape(usage) + u"\\S*"_s), usage + u"nudgel"_s);
        return r;
    }
    if (parser.isSet(version)) {
        r.action = CommandLineRequest::Action::Version;
        r.text = u"Nudgel! 4.1\n"_s;
        return r;
    }
    // Commands are collected in table order, so "--quit --properties" yields Properties, then
    // Quit.
    for (const WindowOption& w : windowOptions()) {
        if (parser.isSet(w.name))
            r.commands.append(w.command);
    }
    // The other window commands combine freely; only this pair contradicts itself.
    if (r.commands.contains(WindowCommand::Disable) && r.commands.contains(WindowCommand::Enable))
        return error(QCoreApplication::translate("CommandLine", "--disable and --enable exclude each other."));
    // Each flag counts as 0 or 1, so the sum catches more than one of the three.
    const int calendarWork = int(parser.isSet(exportTo)) + int(parser.isSet(importFrom)) + int(parser.isSet(sync));
    if (calendarWork > 0) {
        // A calendar command refuses any other option, --json included.
        if (calendarWork > 1 || !r.commands.isEmpty() || parser.isSet(list) || parser.isSet(next) ||
            parser.isSet(history) || parser.isSet(json))
            return error(QCoreApplication::translate("CommandLine", "--export, --import and --sync go alone."));
        if (parser.isSet(exportTo)) {
            r.action = CommandLineRequest::Action::Export;
            // The option's value is the file path; for --sync the text stays empty.
            r.text = parser.value(exportTo);
        } else if (parser.isSet(importFrom)) {
            r.action = CommandLineRequest::Action::Import;
            r.text = parser.value(importFrom);
        } else {
            r.action = CommandLineRequest::Action::Sync;
        }
        return r;
    }
    // The same sum, for the three printing options.
    const int scripting = int(parser.isSet(list)) + int(parser.isSet(next)) + int(parser.isSet(history));
    if (scripting > 1)
        return error(QCoreApplication::translate("CommandLine", "--list, --next and --history exclude each other."));
    // Calendar work has already returned, so only window commands are left to clash with these.
    if (scripting > 0 && !r.commands.isEmpty())
        return error(QCoreApplication::translate("CommandLine",
                                                 "--list, --next and --history cannot be mixed with window commands."));
    // --json given alone or with --next is refused.
    if (parser.isSet(json) && !parser.isSet(list) && !parser.isSet(history))
        return error(QCoreApplication::translate("CommandLine", "--json goes with --list or --history only."));
    // The checks above leave at most one of these set. With none set, the action stays Start with
    // the collected window commands, which may be none.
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

// Each name matches a public slot of the bus service, which performs the command in the running
// copy.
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
    // Reached only for a value outside the enum, and gives an empty name.
    return {};
}
} // namespace CommandLine
