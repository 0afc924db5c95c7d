// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/tray_host_watch.h"

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

class TrayMenu;

// The program's icon in the notification area. Its picture and tooltip tell whether the event engine runs; a right
// click opens the tray menu. The icon is made only once the desktop has a notification area (`appear`): Qt picks
// the kind of icon once per run, when the first one is made, so one made before a late panel is up would never
// reach it. Until then it keeps its picture and tooltip for the icon to come.
//
// Opening the menu's default item: a StatusNotifierItem host sends a click as Activate, and never a double click;
// the window system's tray (X11) passes a single click and a double click as they are, and there only the double
// click opens it, as a single click does nothing.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    TrayIcon(TrayMenu* menu, QObject* parent);
    ~TrayIcon() override;

    // Makes the icon and shows it in the notification area `host` (once; later calls change nothing).
    void appear(TrayHostWatch::Host host);
    // The icon in the notification area, null until it appeared.
    QSystemTrayIcon* systemIcon() const { return m_icon.get(); }

    void setEngineDisabled(bool disabled);
    // The tooltip's second line ("Next: Tea, today 16:00"); empty for none.
    void setNextLine(const QString& line);
    // The name of the icon picture in use: "NUD_ICON_ENABLED" or "NUD_ICON_DISABLED".
    QString iconResource() const { return m_iconResource; }
    QIcon icon() const { return m_picture; }
    QString toolTip() const { return m_toolTip; }
    TrayMenu* contextMenu() const { return m_menu; }

signals:
    // The user asked for the menu's default item (Properties) on the icon itself.
    void defaultItemRequested();

private:
    void updateToolTip();
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    TrayMenu* m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    TrayHostWatch::Host m_host = TrayHostWatch::Host::None;
    QString m_iconResource;
    QIcon m_picture;
    QString m_toolTip;
    bool m_disabled = false;
    QString m_nextLine;
};
