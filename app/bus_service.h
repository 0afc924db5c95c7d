#pragma once

#include <QDBusConnection>
#include <QObject>

class RequestDispatcher;

// The running program's interface on the session bus: a second start, a launcher action or a script asks the
// running copy through it. Window requests return at once (the program performs them right after); List and
// Next answer with the text that `nudgel --list` and `--next` print.
class BusService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.Nudgel")
public:
    static QString serviceName();
    static QString objectPath();
    static QString interfaceName();

    explicit BusService(RequestDispatcher& dispatcher, QObject* parent = nullptr);
    // Puts the interface on the bus and takes the name; false when there is no bus or the name is taken.
    bool registerOn(QDBusConnection bus);

public slots:
    void Properties();
    void Wizard();
    void ShowClock();
    void ShowSticker();
    void ShowCalendar();
    void Disable();
    void Enable();
    void Quit();
    QString List(bool json);
    QString Next();

private:
    RequestDispatcher& m_dispatcher;
};
