// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class RequestDispatcher;

// The running program's interface on the session bus: a second start, a launcher action or a script asks the
// running copy through it. Window requests return at once (the program performs them right after); List and
// Next answer with the text that `nudgel --list` and `--next` print. Listings are made off the program's thread.
class BusService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.Nudgel")
public:
    static QString serviceName();
    static QString objectPath();
    static QString interfaceName();
    // The error a request answers with when the program refused it; its message is meant for the user.
    static QString refusedError();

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
    // The desktop's leave (an activation token) to bring the window of the next Properties or wizard request
    // forward: a second start on Wayland sends the one its launcher gave it first.
    void SetActivationToken(const QString& token);
    QString List(bool json);
    // The same listing, written into `out` (a pipe) as it is made, so that a large one is never one message and the
    // first lines come at once; the answer comes when it is written: empty, or why it stopped early. The caller
    // reads the pipe meanwhile, and after the answer what is left in it.
    QString ListTo(const QDBusUnixFileDescriptor& out, bool json);
    QString Next();
    // The text `nudgel --history` prints (`json`: one JSON array).
    QString History(bool json);
    // Imports an iCalendar file (an absolute path) and answers with the report once the events are saved; an
    // error reply with the reason when nothing was imported or the events could not be saved. The file is read
    // and parsed off the program's thread, within the bounds of size and time of every calendar read.
    QString Import(const QString& path);
    // Runs one calendar sync; the answer (or the error reply with the reason) comes when it ends.
    QString Sync();

private:
    RequestDispatcher& m_dispatcher;
};
