// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

// Splits a command's parameters into arguments as a POSIX shell reads words, without a shell: blanks separate
// words; 'single quotes' keep everything literally; "double quotes" keep everything but a backslash before
// $ ` " \ or a line break; a backslash outside quotes keeps the next character. Nothing is expanded: $HOME, *
// and ~ stay as written. Nothing when a quote is left open or the text ends in a lone backslash.
std::optional<QStringList> splitShellWords(QStringView text);
