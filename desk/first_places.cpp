// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/first_places.h"

#include <QtGlobal>

namespace {
// Room from the area's edge and between the windows; the calendar also gets room for the frame and title bar
// that the window manager adds around it.
constexpr int kMargin = 16;
constexpr int kFrameAllowance = 32;

// The top-left corner for a window of `size` at the right edge, `top` from the area's top, kept inside the area.
QPoint atRightEdge(const QRect& area, QSize size, int top)
{
    const int x = qMax(area.left(), area.right() + 1 - kMargin - size.width());
    const int y = qBound(area.top(), top, qMax(area.top(), area.bottom() + 1 - size.height()));
    return {x, y};
}
} // namespace

DeskPlaces firstDeskPlaces(const QRect& available, QSize clock, QSize sticker, QSize calendar)
{
    DeskPlaces places;
    places.clock = atRightEdge(available, clock, available.top() + kMargin);
    places.sticker = atRightEdge(available, sticker, places.clock.y() + clock.height() + kMargin);
    places.calendar =
        atRightEdge(available, calendar, places.sticker.y() + sticker.height() + kMargin + kFrameAllowance);
    return places;
}
