// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/command_line.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Action = CommandLineRequest::Action;
// Registers both types as meta types so the QTest columns below can hold them.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QList<WindowCommand>)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Commands come back in the help's order whatever the typed order (--show-clock, --wizard,
    // --disable gives Wizard, ShowClock, Disable). --json is accepted only with --list or
    // --history, and those two and --next exclude each other. Help wins over the rest. Repeating
    // an option, -h with --help, a stray argument, --list=all, --disable with --enable, or a
    // script action with a window command is an error.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QList<WindowCommand>>("commands");
        QTest::addColumn<bool>("json");
        using W = WindowCommand;
        const QList<W> none;
        QTest::newRow("no arguments") << QStringList{} << Action::Start << none << false;
        QTest::newRow("window commands in order")
            << QStringList{u"--show-clock"_s, u"--wizard"_s, u"--disable"_s} << Action::Start
            << QList<W>{W::Wizard, W::ShowClock, W::Disable} << false;
        QTest::newRow("every window command")
            << QStringList{u"--properties"_s, u"--show-sticker"_s, u"--show-calendar"_s, u"--quit"_s} << Action::Start
            << QList<W>{W::Properties, W::ShowSticker, W::ShowCalendar, W::Quit} << false;
        QTest::newRow("list") << QStringList{u"--list"_s} << Action::List << none << false;
        QTest::newRow("list as JSON") << QStringList{u"--json"_s, u"--list"_s} << Action::List << none << true;
        QTest::newRow("next") << QStringList{u"--next"_s} << Action::Next << none << false;
        QTest::newRow("history") << QStringList{u"--history"_s} << Action::History << none << false;
        QTest::newRow("history as JSON") << QStringList{u"--history"_s, u"--json"_s} << Action::History << none << true;
        QTest::newRow("history and list") << QStringList{u"--history"_s, u"--list"_s} << Action::Error << none << false;
        QTest::newRow("help wins") << QStringList{u"--wizard"_s, u"-h"_s} << Action::Help << none << false;
        QTest::newRow("version") << QStringList{u"--version"_s} << Action::Version << none << false;
        QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s} << Action::Error << none << false;
        QTest::newRow("option twice") << QStringList{u"--show-clock"_s, u"--show-clock"_s} << Action::Error << none
                                      << false;
        QTest::newRow("short and long form of one option")
            << QStringList{u"-h"_s, u"--help"_s} << Action::Error << none << false;
        QTest::newRow("stray argument") << QStringList{u"file.dat"_s} << Action::Error << none << false;
        QTest::newRow("json alone") << QStringList{u"--json"_s} << Action::Error << none << false;
        QTest::newRow("json with next") << QStringList{u"--next"_s, u"--json"_s} << Action::Error << none << false;
        QTest::newRow("list and next") << QStringList{u"--list"_s, u"--next"_s} << Action::Error << none << false;
        QTest::newRow("script with window command")
            << QStringList{u"--list"_s, u"--properties"_s} << Action::Error << none << false;
        QTest::newRow("disable and enable")
            << QStringList{u"--disable"_s, u"--enable"_s} << Action::Error << none << false;
        QTest::newRow("value given to a switch") << QStringList{u"--list=all"_s} << Action::Error << none << false;
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QList<WindowCommand>, commands);
        QFETCH(bool, json);
        // The first element is taken as the program path; only the options after it are parsed.
        const CommandLineRequest r = CommandLine::parse(QStringList{u"/usr/bin/nudgel"_s} + arguments);
        QCOMPARE(r.action, action);
        // An error leaves only its message to check; commands and json are not compared then.
        if (action == Action::Error) {
            QVERIFY2(r.text.contains(u"--help"), qPrintable(r.text)); // the message points to the help
            return;
        }
        // The order of the commands is the order of the help, whatever the order typed.
        QCOMPARE(r.commands, commands);
        QCOMPARE(r.json, json);
    }

    // An unknown option is named without its dashes in this check, a repeated one with them.
    void errorsNameTheOption()
    {
        QVERIFY(CommandLine::parse({u"nudgel"_s, u"--frobnicate"_s}).text.contains(u"frobnicate"));
        QVERIFY(CommandLine::parse({u"nudgel"_s, u"--wizard"_s, u"--wizard"_s}).text.contains(u"--wizard"));
    }

    void helpListsEveryCommand()
    {
        // Usage names only the file name of the program path: "/some/where/nudgel" gives "Usage:
        // nudgel ".
        const QString help = CommandLine::parse({u"/some/where/nudgel"_s, u"--help"_s}).text;
        QVERIFY(help.startsWith(u"Usage: nudgel "));
        // Each listed option must appear somewhere in the help text; the option is the failure
        // message.
        for (const char* option : {"--properties", "--wizard", "--show-clock", "--show-sticker", "--show-calendar",
                                   "--disable", "--enable", "--quit", "--list", "--json", "--next", "--version"})
            QVERIFY2(help.contains(QLatin1StringView(option)), option);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
