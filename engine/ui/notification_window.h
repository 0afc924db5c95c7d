// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;

// The notification window: a plain list of one-line messages that opens by itself when a message arrives.
// Closing it only hides it. The program creates it once at start, right after the main controller, and keeps
// it to the end; it has no handlers of its own, the engine writes into it through PostNotification.
//
// The window does not reach into the engine. Its creation runs the hook given to the constructor as its very
// last step, with the window complete, so the start-up work that may post into it runs from there once the
// window is handed to whoever posts:
//
//     TnudNotifForm window([&nud](TnudNotifForm& created) {
//         nud.attachNotificationWindow(&created);
//         nud.ProcessStartupMessages();
//         nud.ArmNextEvent();
//     });
class TnudNotifForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 442;
    static constexpr int kClientHeight = 173;
    static constexpr int kItemHeight = 16;

    explicit TnudNotifForm(std::function<void(TnudNotifForm&)> afterCreate = {}, QWidget* parent = nullptr);

    // Gets the window ready to show at once (its list and buttons made, text measured, native window made) without
    // showing it: asked for ahead of a due event; the first line does it at the latest. Until then the three
    // widgets below are null.
    void prepare();

    // While the window is shown: adds the line at the end and brings the window to the front (without activating
    // it or scrolling the list). While it is hidden: the list starts afresh with this line and the window shows, comes
    // to the front and is activated: centred on the screen the first time, afterwards where it was last.
    void PostNotification(const QString& line);
    // The same for an event's line that can be snoozed: its name and custom sound go with the line.
    void PostNotification(const QString& line, const QString& eventName, const QString& customSound);

    // The snooze choice shown (5, 10, 15, 30 or 60 minutes); other values choose the nearest shorter one.
    void setSnoozeMinutes(int minutes);
    int snoozeMinutes() const;

    QListWidget* nudList = nullptr;
    QComboBox* snoozeChoice = nullptr;
    QPushButton* snoozeButton = nullptr;

signals:
    // "Snooze" on an event's line (the selected one, else the latest): bring it back in that many minutes.
    void snoozeRequested(const QString& eventName, const QString& customSound, int minutes);
    // The user has seen the window: closed it, snoozed a line, or clicked (or pressed Enter on) a line.
    void acknowledged();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void addLine(const QString& line);
    void addSnoozeControls(QLayout* layout);
    void snoozeButtonClick();

    bool m_placed = false;
    bool m_prepared = false;
    int m_snoozeMinutes = 0;
    QPoint m_lastPos;
};
