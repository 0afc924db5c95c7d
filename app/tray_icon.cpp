#include "app/tray_icon.h"

#include "app/tray_menu.h"
#include "resources/artwork.h"

using namespace Qt::StringLiterals;

TrayIcon::TrayIcon(TrayMenu* menu, QObject* parent) : QSystemTrayIcon(parent)
{
    setObjectName(u"NudTrayIcon"_s);
    setContextMenu(menu);
    connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason reason) {
        // A single click does nothing; the menu opens on its own on a right click.
        if (reason == DoubleClick)
            emit doubleClicked();
    });
}

void TrayIcon::setEngineDisabled(bool disabled)
{
    m_iconResource = disabled ? u"NUD_ICON_DISABLED"_s : u"NUD_ICON_ENABLED"_s;
    setIcon(Artwork::icon(m_iconResource));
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
    const QString title = m_disabled ? u"Nudgel! (disabled)"_s : u"Nudgel!"_s;
    setToolTip(m_disabled || m_nextLine.isEmpty() ? title : title + u'\n' + m_nextLine);
}
