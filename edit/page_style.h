// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>
#include <QStringList>

// The texts of the lists that the pages of the editing dialogs share.
namespace PageStyle {

// The texts of the event type list and of the shutdown list; an item's position is the value stored.
const QStringList& typeItems();
const QStringList& shutTypeItems();

} // namespace PageStyle
