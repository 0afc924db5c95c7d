// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

// What a screen reader is told of a date or time field: its name (its label or accessible name), and the date or
// time it shows as text, word for word. Qt's own spin box interface would give a date or time the number 0 as its
// value, which screen readers read out.
namespace DateTimeAccessible {
// Makes the interface of every QDateTimeEdit (QDateEdit, QTimeEdit and their subclasses) from now on.
void install();
} // namespace DateTimeAccessible
