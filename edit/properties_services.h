// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <functional>

class Chimes;
class Clock;
class ColorPicker;
class EngineHost;
class EvTable;
class EventEngine;
class EventStore;
class FontPicker;
class QWidget;
class SoundPlayer;
class TStickerForm;
class WakeTimers;
struct Settings;

// What the Properties dialog works on, all owned by the main controller for the whole run.
struct PropertiesServices
{
    Settings* settings = nullptr;    // the settings it edits, with the order `Index`
    EvTable* table = nullptr;        // the event table, edited in place
    EventStore* store = nullptr;     // the event file and its backup
    EngineHost* host = nullptr;      // saves the settings
    const Clock* clock = nullptr;    // today and the time of day for new events
    SoundPlayer* sound = nullptr;    // the test buttons
    EventEngine* engine = nullptr;   // may be null; an event it deletes while the dialog is open refreshes the page
    bool* propertiesOpen = nullptr;  // set while the dialog is open
    int scrollBarWidth = 0;          // the width of a vertical scroll bar, for the event list's columns
    QWidget* owner = nullptr;        // the window the dialog belongs to
    Chimes* chimes = nullptr;        // the talking clock, for the talk tests of the chimes
    TStickerForm* sticker = nullptr; // the sticker: its look is previewed and changed at once, its text at OK
    FontPicker* fonts = nullptr;     // the shared font dialog
    ColorPicker* colors = nullptr;   // the shared colour dialog
    const WakeTimers* wakeTimers = nullptr; // may be null; once they are refused, the wake box is disabled
    // Asks for a calendar sync as soon as the dialog closes (it cannot run while the dialog edits the events).
    std::function<void()> requestCalendarSync;
    // Shows the History window (the "History..." button); may be empty.
    std::function<void()> showHistory;
};
