// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <memory>

class WindowSystemTray;

// Where the desktop shows the programs' icons (the notification area), and when one comes. Two kinds exist:
// a StatusNotifierItem host on the session bus (KDE Plasma, XFCE, waybar, GNOME's AppIndicator extension; the
// only kind on Wayland), and the window system's own tray (X11's XEmbed system tray; the task bar on other
// systems). Nothing is asked before start(); after that every look is driven by the bus and the window system,
// never by polling, so a panel that comes up minutes after the program is still seen.
class TrayHostWatch : public QObject
{
    Q_OBJECT
public:
    enum class Host
    {
        None,
        StatusNotifier, // a StatusNotifierItem host: a click on the icon is sent as Activate
        WindowSystem,   // the window system's own tray: a click and a double click reach the icon as they are
    };
    Q_ENUM(Host)

    explicit TrayHostWatch(const QDBusConnection& bus, QObject* parent = nullptr);
    ~TrayHostWatch() override;

    // Starts watching; the first look is taken from the event loop.
    void start();
    // The host an icon made now would go to, the StatusNotifierItem host first; None until the bus has answered.
    Host host() const;

signals:
    void hostChanged(TrayHostWatch::Host host);

private slots:
    // The watcher's signals that a host came or went; QtDBus connects bus signals only by a slot's signature.
    void onHostsChanged();

private:
    void askWatcher();
    void update();

    QDBusConnection m_bus;
    std::unique_ptr<WindowSystemTray> m_windowSystemTray;
    bool m_started = false;
    bool m_answered = false;       // the watcher (or its absence) has been asked about once
    bool m_statusNotifier = false; // a StatusNotifierItem host is registered
    quint64 m_asked = 0;           // the number of the latest question; older answers are stale
    Host m_host = Host::None;
};

// The window system's own notification area: whether it is there now, and a call when that changes.
class WindowSystemTray
{
public:
    virtual ~WindowSystemTray() = default;
    virtual bool present() const = 0;

    // The tray of the display the program shows on, calling `changed` when one comes or goes; null where the
    // window system has none of its own (Wayland, no display).
    static std::unique_ptr<WindowSystemTray> create(std::function<void()> changed);
};
