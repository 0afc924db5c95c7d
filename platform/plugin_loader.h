// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The parts of the program that only some runs need (the sound output, the network clients, the keyring access)
// are plugins, loaded when first asked for, so an idle program does not map their libraries.
//
// A plugin "<name>" is the file "libnudgel_<name>.so" (".dll", ".dylib" elsewhere) in the first folder of
// searchFolders() that holds it. It is loaded with every symbol resolved, so a plugin that does not fit the
// program is refused at once instead of failing half-way; it then stays loaded to the end of the run.
namespace Plugins {
// Where plugins are looked for: "plugins" beside the program file, then "../lib/nudgel/plugins" from it (an
// installed program), after any folder added with addSearchFolder().
QStringList searchFolders();
// A folder searched before the others (the tests' build tree).
void addSearchFolder(const QString& folder);

// The plugin's root object, or null when it is missing or cannot be loaded; asking again gives the same object.
QObject* instance(const QString& name);

// The plugin's root object as the interface T, or null.
template <typename T> T* find(const QString& name)
{
    return qobject_cast<T*>(instance(name));
}
} // namespace Plugins
