// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

class EvTable;
class QComboBox;
struct Settings;

// "Perform on: this machine / every machine" for the current event (its EvHost). It follows the table's cursor by
// itself; a third item names another machine when the event was made there and acts only there.
namespace HostChoice {

// Keeps the form's combo (holding "this machine" and "every machine") in step with the current event, and the
// event with the user's choice.
void attach(QComboBox* combo, EvTable& table, const Settings& settings);

} // namespace HostChoice
