// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>
#include <QStringList>

class QAbstractSlider;
class QLabel;

// The texts and small behaviours that the pages of the editing dialogs share.
namespace PageStyle {

// The texts of the event type list and of the shutdown list; an item's position is the value stored.
QStringList typeItems();
QStringList shutTypeItems();

// `value` shows the slider's value as a percentage from now on, in the width of "100 %" so the slider beside it
// does not move.
void showPercent(QAbstractSlider& slider, QLabel& value);

} // namespace PageStyle
