#pragma once

#include <QStringList>

#include <optional>

class QTextStream;

// The command-line options that work on the events without the tray: --export FILE.ics, --import FILE.ics.
// Returns the exit code when the arguments asked for one of them, nothing otherwise (then the program starts
// as usual). Messages go to `out` and errors to `err`.
std::optional<int> runCalendarCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
