#pragma once

#include <QSystemTrayIcon>

class TrayMenu;

// The program's icon in the notification area. Its picture and tooltip tell whether the event engine runs;
// a right click opens the tray menu and a double click asks for the menu's default item. A desktop without a
// notification area (yet) is no error: the icon appears when one starts.
class TrayIcon : public QSystemTrayIcon
{
    Q_OBJECT
public:
    TrayIcon(TrayMenu* menu, QObject* parent);

    void setEngineDisabled(bool disabled);
    // The name of the icon picture in use: "NUD_ICON_ENABLED" or "NUD_ICON_DISABLED".
    QString iconResource() const { return m_iconResource; }

signals:
    void doubleClicked();

private:
    QString m_iconResource;
};
