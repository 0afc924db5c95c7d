// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/properties_run.h"

#include "edit/properties_dialog.h"
#include "engine/engine_host.h"
#include "engine/event_store.h"

#include <QScopeGuard>

#include <memory>

void runPropertiesDialog(const PropertiesServices& services)
{
    // The backup is what Cancel goes back to.
    services.store->SaveEventBackup();
    *services.propertiesOpen = true;
    auto clearOpen = qScopeGuard([&services] { *services.propertiesOpen = false; });

    auto form = std::make_unique<TcfgForm>(services, services.owner);
    const bool accepted = form->exec() == QDialog::Accepted;
    clearOpen.dismiss();
    *services.propertiesOpen = false;

    if (accepted)
        form->takeOverOptions();
    form.reset();
    if (accepted) {
        services.host->SaveSettings();
        services.store->releaseBackup();
        services.store->SaveEventFile();
        services.host->SaveClockSettings();
    } else {
        // The user's changes since opening go; what an event firing did meanwhile was applied to the backup too, so
        // it stays.
        services.store->LoadEventBackup();
    }
}
