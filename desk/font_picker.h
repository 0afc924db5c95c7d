#pragma once

#include <QColor>
#include <QFont>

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

    // Tests: the next run answers `answer` (nothing meaning Cancel) at once, without showing a window.
    static void setNextAnswer(std::optional<FontChoice> answer);
    // Tests: what the last run was loaded with.
    static FontChoice lastOffered();
};

// The colour dialog shared the same way.
class ColorPicker
{
public:
    // Runs the dialog loaded with `current`; the chosen colour, or nothing when the user cancels.
    std::optional<QColor> run(QWidget* parent, const QColor& current);

    static void setNextAnswer(std::optional<QColor> answer);
    static QColor lastOffered();
};
