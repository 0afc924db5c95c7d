// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/settings.h"

#include <QObject>
#include <QPoint>
#include <QSize>

class Clock;
class ClockFace;
class ColorPicker;
class FontPicker;
class QAction;
class QMenu;
class QWidget;

// The desktop clock: a small borderless window (the main controller's own window) covered by its clock face.
// It can be dragged with the left button, has its own menu (hide, on top, seconds, font, colour), and keeps
// its look in the settings.
class DesktopClock : public QObject
{
    Q_OBJECT
public:
    DesktopClock(QWidget& window, Settings& settings, Clock& clock, FontPicker& fonts, ColorPicker& colors);

    // The size of the face for a font of `pointSize` points: seven or five times the size wide, four more high.
    static QSize clockSize(int pointSize, bool secondsVisible);

    // Font, seconds and size from the settings.
    void applyFont();
    // Colour and place from the settings, then shown when the settings say so.
    void applyPlace();

    bool isShown() const;
    // Shown from the tray menu: on top again first when it is meant to be.
    void showClock();
    void hideClock();

    // The handlers of the window's mouse and menu.
    void ClockBaseImageMouseDown(Qt::MouseButtons buttons, QPoint pos);
    void ClockBaseImageMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void ClockPopupMenuPopup();
    void HideItemClick();
    void OnTopItemClick();
    void SecItemClick();
    void FontItemClick();
    void ColorItemClick();
    void FormPaint();

    ClockFace* DingClock;
    QMenu* ClockPopupMenu;
    QAction* HideItem;
    QAction* OnTopItem;
    QAction* SecItem;
    QAction* Sep2;
    QAction* FontItem;
    QAction* ColorItem;

signals:
    // The clock hid itself from its own menu.
    void hiddenByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWindow();
    void updateSecItem();

    QWidget& m_window;
    Settings& m_settings;
    FontPicker& m_fonts;
    ColorPicker& m_colors;
    QPoint m_grab;
};
