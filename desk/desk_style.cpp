#include "desk/desk_style.h"

#include "settings/setting_limits.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace DeskStyle {

QColor colorFromPacked(int packed)
{
    const auto value = static_cast<quint32>(packed);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

int packedFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

QFont makeFont(const QString& family, int pointSize, FontStyle style)
{
    QFont font(family);
    font.setPointSize(boundedPointSize(pointSize));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    return font;
}

int boundedPointSize(int pointSize)
{
    return std::clamp(pointSize, SettingLimits::kMinFontSize, SettingLimits::kMaxFontSize);
}

FontStyle styleOf(const QFont& font)
{
    return {font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

void setBackground(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void setStaysOnTop(QWidget& window, bool onTop)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == window.windowFlags())
        return;
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle())
        handle->setFlags(flags);
}

bool staysOnTop(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void centreOnScreen(QWidget& dialog)
{
    const QScreen* screen = dialog.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}

QSize boundedToScreen(QSize size, QPoint place)
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return size;
    return size.boundedTo(screen->geometry().size());
}

QPoint placeOnDesktop(QPoint place, QSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return place;
    const QRect desktop = screen->virtualGeometry();
    // The right and bottom edges first, so a window larger than the desktop keeps its top left corner on it.
    const int x = std::max(desktop.left(), std::min(place.x(), desktop.left() + desktop.width() - size.width()));
    const int y = std::max(desktop.top(), std::min(place.y(), desktop.top() + desktop.height() - size.height()));
    return {x, y};
}

} // namespace DeskStyle
