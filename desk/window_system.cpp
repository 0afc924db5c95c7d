// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/window_system.h"

#include <QGuiApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace WindowSystem {
namespace {
bool compositorDecides()
{
    // "wayland", "wayland-egl", ... ; Qt on XWayland is an X11 client ("xcb") and may place its windows.
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}
} // namespace

bool placesWindows()
{
    return !compositorDecides();
}

bool keepsWindowsOnTop()
{
    return !compositorDecides();
}

bool raisesWindows()
{
    return !compositorDecides();
}

void bringForward(QWidget& window, const QString& activationToken)
{
    // Qt's Wayland plugin takes the token from the environment when the window asks to be activated.
    constexpr char kTokenVariable[] = "XDG_ACTIVATION_TOKEN";
    if (!activationToken.isEmpty())
        qputenv(kTokenVariable, activationToken.toUtf8());
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
    qunsetenv(kTokenVariable);
}
} // namespace WindowSystem
