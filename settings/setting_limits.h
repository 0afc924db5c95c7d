// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a stored number must be for the program to use it safely: a font size a window can be made from, a
// position on (or near) a desktop, a time-out the network clients can wait for. The settings file can be edited
// by hand or damaged, so every number is brought into its range when it is read.
namespace SettingLimits {

struct Range
{
    qint32 min;
    qint32 max;
};

constexpr qint32 kMinFontSize = 6;
constexpr qint32 kMaxFontSize = 200;
// Window positions beyond this lie off every desktop; the windows then place themselves onto the desktop.
constexpr qint32 kMaxCoordinate = 1 << 16;
// The sticker's note in UTF-8 bytes: far more than a note needs, and it keeps the settings file small.
constexpr qsizetype kMaxNoteBytes = 64 * 1024;

// The range of a numeric setting, or nothing for a switch (any number reads as on or off) and for texts.
std::optional<Range> rangeOf(QStringView name);

// The value brought into its setting's range (unchanged for a setting without one).
qint32 bound(QStringView name, qint32 value);

// The note cut to its limit at a character boundary.
QString boundNote(const QString& text);

} // namespace SettingLimits
