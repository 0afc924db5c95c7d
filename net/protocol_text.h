// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QString>

// Small checks shared by the mail protocols.
namespace ProtocolText {
// True for a non-empty value that can go on a command line as it is: no CR, LF or NUL that could end the line
// early and start a command of the sender's choosing.
bool isSafeArgument(const QString& value);
// A decimal count of at most nine digits and nothing else; -1 otherwise.
int parseCount(const QByteArray& digits);
// A server's reply line as it may be shown to the user: at most 200 characters, control characters as spaces.
QString serverSaid(const QByteArray& line);
} // namespace ProtocolText
