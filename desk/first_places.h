// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the clock, the sticker and the calendar go the first time they are on a desktop: one under the other
// at the right edge of the available area (clock on top), so none hides another and each is found.
struct DeskPlaces
{
    QPoint clock;
    QPoint sticker;
    QPoint calendar;
};

DeskPlaces firstDeskPlaces(const QRect& available, QSize clock, QSize sticker, QSize calendar);
