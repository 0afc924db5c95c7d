// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

class Clock;
class EvTable;
class EventEngine;
class EventStore;
class QWidget;
class WakeTimers;
struct Settings;

// What one run of the Events Wizard works on, all owned by the main controller for the whole run.
struct WizardServices
{
    EvTable* table = nullptr; // the event table the new event is appended to
    Settings* settings = nullptr;
    EventStore* store = nullptr;            // the event file and its backup
    EventEngine* engine = nullptr;          // arms the alarm for the next due event
    const Clock* clock = nullptr;           // today and the time of day the wizard starts from
    QWidget* owner = nullptr;               // the window the wizard belongs to
    const WakeTimers* wakeTimers = nullptr; // may be null; once they are refused, the wake box is disabled
};

// "&Wizard..." from opening to the end: the table is backed up, the wizard runs modally, and on Finish its event
// is appended, counted, saved and the alarm re-armed. Cancel leaves the table, the event file and the alarm as
// they were.
void runEventsWizard(const WizardServices& services);
