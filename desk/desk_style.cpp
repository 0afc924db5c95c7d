// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/desk_style.h"

#include "settings/setting_limits.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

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

namespace {
double luminance(const QColor& color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// On the way from one colour to another, in whole steps of the channels as the screen shows them.
QColor mixed(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [share](int x, int y) { return qRound(x + (y - x) * share); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}
} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& preferred, const QColor& background, double minimum)
{
    if (contrast(preferred, background) >= minimum)
        return preferred.toRgb();
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Away from the background's shade on the side the colour is already on, so that contrast grows all the way.
    QColor from = preferred;
    QColor end = luminance(preferred) >= luminance(background) ? white : black;
    if (contrast(end, background) < minimum) {
        // That side has not room enough: the other side, starting from the background's own shade.
        from = background;
        end = end == white ? black : white;
        if (contrast(end, background) < minimum)
            return contrast(black, background) >= contrast(white, background) ? black : white;
    }
    // The least share of `end` that reaches `minimum`, found by halving.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 20; ++step) {
        const double share = (low + high) / 2;
        (contrast(mixed(from, end, share), background) >= minimum ? high : low) = share;
    }
    return mixed(from, end, high);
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
