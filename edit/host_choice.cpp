// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/host_choice.h"

#include "settings/settings.h"
#include "engine/event_origin.h"
#include "engine/event_table.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace HostChoice {
namespace {
// Keeps a combo box in step with the current event's EvHost and writes the user's choice back. The
// Item values are the combo's indices: this machine, every machine, and a third item that is added
// only while the event's effective host is some other machine and removed otherwise. attach
// connects the table's afterScroll and contentsChanged signals to load, and the combo's activated
// signal to a handler that writes EvHost into the buffer and reloads. Choosing the third item
// writes nothing.
enum Item
{
    ThisMachine,
    EveryMachine,
    OtherMachine,
};

void load(QComboBox* combo, const EvTable& table, const Settings& settings)
{
    // Blocked so that setting the index here does not count as a choice.
    const QSignalBlocker quiet(combo);
    const bool any = !table.isEmpty() || table.state() == EvTable::State::Insert;
    combo->setEnabled(any);
    const QString host = EventOrigin::effectiveHost(table.current(), settings.MachineId);
    const int item = host == EventOrigin::kEveryMachine ? EveryMachine
                     : host == settings.MachineId       ? ThisMachine
                                                        : OtherMachine;
    // The third item is there only while the event belongs to another machine.
    if (item == OtherMachine && combo->count() < 3)
        combo->addItem(QCoreApplication::translate("HostChoice", "the machine that made it"));
    else if (item != OtherMachine && combo->count() == 3)
        combo->removeItem(OtherMachine);
    combo->setCurrentIndex(item);
}
} // namespace

void attach(QComboBox* combo, EvTable& table, const Settings& settings)
{
    const auto refresh = [combo, &table, &settings] { load(combo, table, settings); };
    QObject::connect(&table, &EvTable::afterScroll, combo, refresh);
    QObject::connect(&table, &EvTable::contentsChanged, combo, refresh);
    QObject::connect(combo, &QComboBox::activated, combo, [combo, &table, &settings](int index) {
        if (table.isEmpty() && table.state() != EvTable::State::Insert)
            return;
        if (index == ThisMachine)
            table.buffer().setText(EvField::EvHost, settings.MachineId);
        else if (index == EveryMachine)
            table.buffer().setText(EvField::EvHost, EventOrigin::kEveryMachine.toString());
        // Reloading removes the third item once the event belongs to this machine or to every
        // machine.
        load(combo, table, settings);
    });
    // Shows the current event at once, before any scroll or change.
    refresh();
}

} // namespace HostChoice
