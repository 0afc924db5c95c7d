// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The members of a JSON object as its text holds them: each key decoded, each value kept as the text it came as.
// A store that knows only some of the keys reads those and gives the others back exactly as they came, however
// many and however deeply nested they are: splitting is linear in the size of the text.
namespace JsonMembers {

struct Member
{
    QByteArray rawKey;   // the key as written, quotes included
    QByteArray rawValue; // the value as written, without the spaces around it
};

// The key decoded (its escapes undone).
QString keyOf(const QByteArray& rawKey);

// The members of the object that is the whole text, in their order; nothing when the text is not valid JSON or
// not an object.
std::optional<QList<Member>> split(const QByteArray& text);

// A value as compact JSON text.
QByteArray rawText(const QString& value);

} // namespace JsonMembers
