#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Colours are stored as packed numbers (red in the lowest byte, then green, then blue); fonts as a name, a
// point size and four style flags. These helpers turn them into Qt's types and back.
namespace DeskStyle {

QColor colorFromPacked(int packed);
int packedFromColor(const QColor& color);

struct FontStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

QFont makeFont(const QString& family, int pointSize, FontStyle style);
FontStyle styleOf(const QFont& font);

// The window's background colour; its children are drawn over it.
void setBackground(QWidget& widget, const QColor& color);

// Switches a shown or hidden top-level window between staying on top and a normal window without hiding it
// (QWidget::setWindowFlags would hide the window and create it anew).
void setStaysOnTop(QWidget& window, bool onTop);
bool staysOnTop(const QWidget& window);

// Centres a dialog on the screen it is shown on (the primary one before it has a screen), not over the hidden main
// window that owns it. Called when it is shown, once its size is known.
void centreOnScreen(QWidget& dialog);

} // namespace DeskStyle
