// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Every test program finds the plugins of the build tree, as the program finds those beside itself.
#include "platform/plugin_loader.h"

#include <QCoreApplication>

namespace {
void addBuildTreePlugins()
{
    Plugins::addSearchFolder(QStringLiteral(NUDGEL_PLUGIN_DIR));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(addBuildTreePlugins)
