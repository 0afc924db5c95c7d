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
    // The tooltip's second line ("Next: Tea, today 16:00"); empty for none.
    void setNextLine(const QString& line);
    // The name of the icon picture in use: "NUD_ICON_ENABLED" or "NUD_ICON_DISABLED".
    QString iconResource() const { return m_iconResource; }

signals:
    void doubleClicked();

private:
    void updateToolTip();

    QString m_iconResource;
    bool m_disabled = false;
    QString m_nextLine;
};
