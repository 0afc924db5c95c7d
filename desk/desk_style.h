// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Colours are stored as packed numbers (red in the lowest byte, then green, then blue); fonts as a name, a
// point size and four style flags. These helpers turn them into Qt's types and back.
namespace DeskStyle {

// The smallest contrast of text against its background that people with low vision still read.
inline constexpr double kReadableContrast = 4.5;

QColor colorFromPacked(int packed);
int packedFromColor(const QColor& color);

struct FontStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// The point size is brought into the range a desktop window can use (6 to 200 points).
QFont makeFont(const QString& family, int pointSize, FontStyle style);
int boundedPointSize(int pointSize);
FontStyle styleOf(const QFont& font);

// Contrast ratio of two colours (1 to 21) from their relative luminance, as accessibility guidelines measure it.
double contrast(const QColor& a, const QColor& b);
// `preferred` where it reads on `background` (a contrast of at least `minimum`); otherwise the colour nearest to it,
// moved towards black or white, whichever reads better there, just far enough to reach `minimum` (or as far as it
// goes, when even black or white does not).
QColor readableOn(const QColor& preferred, const QColor& background, double minimum = kReadableContrast);

// The window's background colour; its children are drawn over it.
void setBackground(QWidget& widget, const QColor& color);

// Switches a shown or hidden top-level window between staying on top and a normal window without hiding it
// (QWidget::setWindowFlags would hide the window and create it anew).
void setStaysOnTop(QWidget& window, bool onTop);
bool staysOnTop(const QWidget& window);

// Centres a dialog on the screen it is shown on (the primary one before it has a screen), not over the hidden main
// window that owns it. Called when it is shown, once its size is known.
void centreOnScreen(QWidget& dialog);
// A window never outgrows the screen it is on (the screen that holds `place`, else the main one).
QSize boundedToScreen(QSize size, QPoint place);
// `place` moved as little as needed for a window of `size` to lie wholly on the desktop (all screens together),
// so a stored position from another monitor set-up or a damaged file cannot lose a window off every screen.
QPoint placeOnDesktop(QPoint place, QSize size);

} // namespace DeskStyle
