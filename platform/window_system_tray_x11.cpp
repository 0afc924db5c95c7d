// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The X11 system tray (XEmbed): a tray host owns the selection `_NET_SYSTEM_TRAY_S<screen>` and announces itself
// with a MANAGER message to the root window, which the X server passes to every client that listens there (Qt
// does, for its own tray icons).
#include "platform/tray_host_watch.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {
xcb_atom_t internAtom(xcb_connection_t* connection, const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The screen the display name points at (":0.1" is screen 1), as the X libraries read it.
int screenOfDisplay(const QByteArray& display)
{
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

class XEmbedTray final : public WindowSystemTray, public QAbstractNativeEventFilter
{
public:
    XEmbedTray(xcb_connection_t* connection, std::function<void()> changed)
        : m_connection(connection), m_changed(std::move(changed))
    {
        m_tray = internAtom(connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenOfDisplay(qgetenv("DISPLAY"))));
        m_manager = internAtom(connection, "MANAGER");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~XEmbedTray() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool present() const override
    {
        if (m_tray == XCB_ATOM_NONE)
            return false;
        xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_tray), nullptr);
        const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
        std::free(reply);
        return owned;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type == m_manager && client->format == 32 && client->data.data32[1] == m_tray)
            m_changed();
        return false; // Qt's own tray icon listens for it too
    }

private:
    xcb_connection_t* m_connection;
    std::function<void()> m_changed;
    xcb_atom_t m_tray = XCB_ATOM_NONE;
    xcb_atom_t m_manager = XCB_ATOM_NONE;
};
} // namespace

std::unique_ptr<WindowSystemTray> WindowSystemTray::create(std::function<void()> changed)
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<XEmbedTray>(x11->connection(), std::move(changed));
}
