// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "app/main_controller.h"

#include <memory>

class TnudCalForm;
class TnudNotifForm;
class TStickerForm;

// The long-lived windows of one run, created in a fixed order and destroyed in the reverse order.
class Program
{
public:
    explicit Program(const AppEnvironment& env);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TnudForm& mainController() { return *m_nudForm; }
    TnudNotifForm& notificationWindow() { return *m_notifForm; }
    TStickerForm& sticker() { return *m_sticker; }
    TnudCalForm& calendar() { return *m_calendar; }

    // Saves what the end of the program would save, without ending it (the desktop session is closing and
    // may not wait for an orderly exit).
    void saveSessionState();

private:
    std::unique_ptr<TnudForm> m_nudForm;
    std::unique_ptr<TnudNotifForm> m_notifForm;
    std::unique_ptr<TStickerForm> m_sticker;
    std::unique_ptr<TnudCalForm> m_calendar;
};
