// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a start of the program asks for on its command line.
enum class WindowCommand
{
    Properties,
    Wizard,
    ShowClock,
    ShowSticker,
    ShowCalendar,
    Disable,
    Enable,
    Quit,
};

struct CommandLineRequest
{
    enum class Action
    {
        Start,   // start the program, or hand `commands` to the copy that runs
        Help,    // print `text`, exit 0
        Version, // print `text`, exit 0
        List,    // print every event (`json` for one JSON array)
        Next,    // print the next event to be performed
        History, // print the performance record, newest first (`json` for one JSON array)
        Export,  // write every event to the iCalendar file `text`
        Import,  // add or update events from the iCalendar file `text`
        Sync,    // one sync with the calendar server
        Error,   // print `text` on stderr, exit 2
    };
    Action action = Action::Start;
    QList<WindowCommand> commands;
    bool json = false;
    QString text;
};

namespace CommandLine {
// `arguments` includes the program name first, as argv has it.
CommandLineRequest parse(const QStringList& arguments);
// The method of the running copy's bus interface that performs the command ("Properties", "ShowClock", ...).
QString methodName(WindowCommand command);
} // namespace CommandLine
