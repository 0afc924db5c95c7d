// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/desktop_clock.h"

#include "desk/menu_item.h"

#include "desk/clock_face.h"
#include "desk/desk_style.h"
#include "desk/font_picker.h"
#include "desk/window_system.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

DesktopClock::DesktopClock(QWidget& window, Settings& settings, Clock& clock, FontPicker& fonts, ColorPicker& colors)
    : QObject(&window), m_window(window), m_settings(settings), m_fonts(fonts), m_colors(colors)
{
    setObjectName(u"DesktopClock"_s);
    DingClock = new ClockFace(clock, &window);
    DingClock->move(0, 0);

    ClockPopupMenu = new QMenu(&window);
    ClockPopupMenu->setObjectName(u"ClockPopupMenu"_s);
    HideItem = addMenuItem(ClockPopupMenu, u"HideItem"_s, tr("&Hide"));
    OnTopItem = addMenuItem(ClockPopupMenu, u"OnTopItem"_s, tr("&On top"));
    OnTopItem->setCheckable(true);
    SecItem = addMenuItem(ClockPopupMenu, u"SecItem"_s, tr("Hide &seconds"));
    Sep2 = ClockPopupMenu->addSeparator();
    Sep2->setObjectName(u"Sep2"_s);
    FontItem = addMenuItem(ClockPopupMenu, u"FontItem"_s, tr("&Font..."));
    ColorItem = addMenuItem(ClockPopupMenu, u"ColorItem"_s, tr("&Color..."));
    if (!WindowSystem::keepsWindowsOnTop()) {
        // Said where it is asked for, rather than an item that silently does nothing.
        OnTopItem->setEnabled(false);
        OnTopItem->setToolTip(tr("On Wayland the desktop alone decides which window stays on top"));
        ClockPopupMenu->setToolTipsVisible(true);
    }

    connect(ClockPopupMenu, &QMenu::aboutToShow, this, &DesktopClock::ClockPopupMenuPopup);
    connect(HideItem, &QAction::triggered, this, &DesktopClock::HideItemClick);
    connect(OnTopItem, &QAction::triggered, this, &DesktopClock::OnTopItemClick);
    connect(SecItem, &QAction::triggered, this, &DesktopClock::SecItemClick);
    connect(FontItem, &QAction::triggered, this, &DesktopClock::FontItemClick);
    connect(ColorItem, &QAction::triggered, this, &DesktopClock::ColorItemClick);

    // The window starts in the state the settings ask for. (Starting it on top and leaving that only at its
    // first paint would keep a never-shown clock on top, and the next start would make it so.)
    DeskStyle::setStaysOnTop(m_window, m_settings.ClockOnTop);
    m_window.installEventFilter(this);
}

QSize DesktopClock::clockSize(int pointSize, bool secondsVisible)
{
    const int points = DeskStyle::boundedPointSize(pointSize);
    return {points * (secondsVisible ? 7 : 5), points + 4};
}

void DesktopClock::applyFont()
{
    DingClock->setFont(
        DeskStyle::makeFont(m_settings.ClockFName, m_settings.ClockFSize,
                            {m_settings.ClockFB, m_settings.ClockFI, m_settings.ClockFU, m_settings.ClockFS}));
    DingClock->setTextColor(DeskStyle::colorFromPacked(m_settings.ClockFColor));
    DingClock->setSecondsVisible(m_settings.SecVisible);
    updateSecItem();
    fitWindow();
}

void DesktopClock::applyPlace()
{
    DeskStyle::setBackground(m_window, DeskStyle::colorFromPacked(m_settings.ClockColor));
    // Where the user left it, as far as it lies on the desktop.
    m_window.move(DeskStyle::placeOnDesktop({m_settings.ClockLeft, m_settings.ClockTop}, m_window.size()));
    if (m_settings.ClockVisible)
        m_window.show();
}

bool DesktopClock::isShown() const
{
    return m_window.isVisible();
}

void DesktopClock::showClock()
{
    if (m_settings.ClockOnTop)
        DeskStyle::setStaysOnTop(m_window, true);
    m_window.show();
    m_window.raise();
    m_settings.ClockVisible = true;
}

void DesktopClock::hideClock()
{
    m_window.hide();
    m_settings.ClockVisible = false;
}

void DesktopClock::fitWindow()
{
    // The size follows the point size, not the text: the face is as large as the rule says, and the
    // window exactly as large as the face.
    const QSize size =
        DeskStyle::boundedToScreen(clockSize(m_settings.ClockFSize, m_settings.SecVisible), m_window.pos());
    DingClock->setFixedSize(size);
    m_window.setFixedSize(size);
}

void DesktopClock::updateSecItem()
{
    SecItem->setText(m_settings.SecVisible ? tr("Hide &seconds") : tr("Show &seconds"));
}

void DesktopClock::ClockBaseImageMouseDown(Qt::MouseButtons buttons, QPoint pos)
{
    if (!(buttons & Qt::LeftButton))
        return;
    m_grab = pos;
    // Wayland lets no program place its own windows: there the compositor moves the clock for us, and it
    // reports nothing of the place back.
    if (!WindowSystem::placesWindows() && m_window.windowHandle())
        m_window.windowHandle()->startSystemMove();
}

void DesktopClock::ClockBaseImageMouseMove(Qt::MouseButtons buttons, QPoint pos)
{
    if (!(buttons & Qt::LeftButton))
        return;
    // The grab point stays: the window moves under the pointer, so the pressed spot stays under it.
    QPoint place = m_window.pos();
    if (pos.x() != m_grab.x())
        place.rx() += pos.x() - m_grab.x();
    if (pos.y() != m_grab.y())
        place.ry() += pos.y() - m_grab.y();
    if (place != m_window.pos())
        m_window.move(place);
}

void DesktopClock::ClockPopupMenuPopup()
{
    OnTopItem->setChecked(DeskStyle::staysOnTop(m_window));
}

void DesktopClock::HideItemClick()
{
    hideClock();
    emit hiddenByUser();
}

void DesktopClock::OnTopItemClick()
{
    const bool onTop = !DeskStyle::staysOnTop(m_window);
    DeskStyle::setStaysOnTop(m_window, onTop);
    m_settings.ClockOnTop = onTop;
    OnTopItem->setChecked(onTop);
}

void DesktopClock::SecItemClick()
{
    m_settings.SecVisible = !m_settings.SecVisible;
    DingClock->setSecondsVisible(m_settings.SecVisible);
    updateSecItem();
    fitWindow();
}

void DesktopClock::FontItemClick()
{
    const std::optional<FontChoice> chosen = m_fonts.run(&m_window, {DingClock->font(), DingClock->textColor()});
    if (!chosen)
        return;
    const QFont& font = chosen->font;
    DingClock->setFont(font);
    DingClock->setTextColor(chosen->color);
    const DeskStyle::FontStyle style = DeskStyle::styleOf(font);
    m_settings.ClockFName = font.family();
    m_settings.ClockFSize =
        DeskStyle::boundedPointSize(font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF()));
    m_settings.ClockFColor = DeskStyle::packedFromColor(chosen->color);
    m_settings.ClockFB = style.bold;
    m_settings.ClockFI = style.italic;
    m_settings.ClockFU = style.underline;
    m_settings.ClockFS = style.strikeOut;
    fitWindow();
}

void DesktopClock::ColorItemClick()
{
    const std::optional<QColor> chosen = m_colors.run(&m_window, DeskStyle::colorFromPacked(m_settings.ClockColor));
    if (!chosen)
        return;
    m_settings.ClockColor = DeskStyle::packedFromColor(*chosen);
    DeskStyle::setBackground(m_window, *chosen);
}

void DesktopClock::FormPaint()
{
    if (!m_settings.ClockOnTop)
        DeskStyle::setStaysOnTop(m_window, false);
}

bool DesktopClock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        ClockBaseImageMouseDown(mouse->buttons(), mouse->position().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        ClockBaseImageMouseMove(mouse->buttons(), mouse->position().toPoint());
        break;
    }
    case QEvent::ContextMenu: {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        ClockPopupMenu->popup(menuEvent->globalPos());
        return true;
    }
    case QEvent::Paint:
        FormPaint();
        break;
    default:
        break;
    }
    return false;
}
