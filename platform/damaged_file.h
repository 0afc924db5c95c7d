// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QLatin1StringView>
#include <QString>

#include <span>

// Moving a file the program cannot read as its own out of the way before anything may replace it: to the first
// free name of "x.damaged", "x.1.damaged", "x.2.damaged", ... beside it, so an earlier one is never overwritten.
// `companions` are suffixes of files that belong to it (a database's journal, say): they move with it, and a
// name is taken while one of them exists beside it.

// The first free name.
QString damagedName(const QString& path, std::span<const QLatin1StringView> companions = {});

// Moves the file (and its companions) to that name: the new path, or an empty text when it could not be moved.
QString setAsideDamaged(const QString& path, std::span<const QLatin1StringView> companions = {});
