// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/tray_icon.h"

#include "app/tray_menu.h"
#include "resources/artwork.h"

using namespace Qt::StringLiterals;

TrayIcon::TrayIcon(TrayMenu* menu, QObject* parent) : QObject(parent), m_menu(menu)
{
    setObjectName(u"NudTrayIcon"_s);
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::appear(TrayHostWatch::Host host)
{
    if (m_icon || host == TrayHostWatch::Host::None)
        return;
    m_host = host;
    m_icon = std::make_unique<QSystemTrayIcon>(m_picture);
    m_icon->setObjectName(u"NudSystemTrayIcon"_s);
    m_icon->setToolTip(m_toolTip);
    m_icon->setContextMenu(m_menu);
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    m_icon->show();
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // The menu opens on its own on a right click (Context).
    const bool statusNotifier = m_host == TrayHostWatch::Host::StatusNotifier;
    if (reason != QSystemTrayIcon::DoubleClick && !(statusNotifier && reason == QSystemTrayIcon::Trigger))
        return;
    // From the event loop: the dialog runs modally, and the host that sent Activate waits for its answer until
    // then; a panel that waits for it freezes.
    QMetaObject::invokeMethod(this, &TrayIcon::defaultItemRequested, Qt::QueuedConnection);
}

void TrayIcon::setEngineDisabled(bool disabled)
{
    m_iconResource = disabled ? u"NUD_ICON_DISABLED"_s : u"NUD_ICON_ENABLED"_s;
    m_picture = Artwork::icon(m_iconResource);
    if (m_icon)
        m_icon->setIcon(m_picture);
    m_disabled = disabled;
    updateToolTip();
}

void TrayIcon::setNextLine(const QString& line)
{
    m_nextLine = line;
    updateToolTip();
}

void TrayIcon::updateToolTip()
{
    const QString title = m_disabled ? tr("Nudgel! (disabled)") : u"Nudgel!"_s;
    m_toolTip = m_disabled || m_nextLine.isEmpty() ? title : title + u'\n' + m_nextLine;
    if (m_icon)
        m_icon->setToolTip(m_toolTip);
}
