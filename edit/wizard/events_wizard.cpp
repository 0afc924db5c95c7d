// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/wizard/events_wizard.h"

#include "settings/settings.h"
#include "edit/wake_box.h"
#include "edit/wizard/wizard_form.h"
#include "engine/event_engine.h"
#include "engine/event_store.h"
#include "engine/event_table.h"

void runEventsWizard(const WizardServices& s)
{
    s.store->SaveEventBackup();
    TnudWizForm wizard(*s.clock, s.owner);
    WakeBox::attach(wizard.wizWakeCheckBox, s.wakeTimers);
    const bool accepted = wizard.exec() == QDialog::Accepted;
    // The wizard never goes back to its backup.
    s.store->releaseBackup();
    if (!accepted)
        return;
    s.table->append();
    wizard.writeEvent(s.table->buffer());
    s.table->post();
    s.store->SaveEventFile();
    s.engine->ArmNextEvent();
}
