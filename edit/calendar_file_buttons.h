// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

#include <optional>

class QPushButton;
class QWidget;
struct PropertiesServices;

// "Export..." and "Import..." beside Add and Remove: the events to and from an iCalendar file, written and read off
// the dialog's thread. An import is an edit like any other: it lands in the table when read, and Cancel takes it
// back.
// The outcome (the report of what was simplified, or the error with its line) shows in a box that does not stop
// the dialog.
namespace CalendarFileButtons {

// Connects the form's Export... and Import... buttons; their boxes open over `page`.
void connect(const PropertiesServices& services, QWidget* page, QPushButton* exportButton, QPushButton* importButton);

// Tests: the next export or import uses this path (nothing meaning Cancel) without showing a file dialog.
void setNextPath(std::optional<QString> path);

} // namespace CalendarFileButtons
