// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QColor>
#include <QFont>

#include <functional>
#include <optional>

class QWidget;

// A font together with the colour its text is drawn in: what the clock and the sticker let the user choose.
struct FontChoice
{
    QFont font;
    QColor color;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// The font dialog shared by the desktop clock, the sticker and the sticker page of the Properties dialog:
// Qt's font chooser (family, style, size, underline, strike-out) with a colour list under it.
class FontPicker
{
public:
    // Runs the dialog loaded with `current`; the choice, or nothing when the user cancels.
    std::optional<FontChoice> run(QWidget* parent, const FontChoice& current);

    // Answers runs in place of the window, given what the run is loaded with; nothing means Cancel.
    using Answerer = std::function<std::optional<FontChoice>(const FontChoice& current)>;
    // Every later run goes to `answerer` instead of showing a window (a run with nobody at the screen, as in
    // the tests); an empty one brings the window back.
    static void setAnswerer(Answerer answerer);
};

// The colour dialog shared the same way.
class ColorPicker
{
public:
    // Runs the dialog loaded with `current`; the chosen colour, or nothing when the user cancels.
    std::optional<QColor> run(QWidget* parent, const QColor& current);

    using Answerer = std::function<std::optional<QColor>(const QColor& current)>;
    static void setAnswerer(Answerer answerer);
};
