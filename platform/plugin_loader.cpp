// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/plugin_loader.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

using namespace Qt::StringLiterals;

namespace Plugins {
namespace {
QStringList& addedFolders()
{
    // A function-local static, so it exists on first use and lasts the whole run.
    static QStringList folders;
    return folders;
}

QString fileName(const QString& name)
{
#if defined(Q_OS_WIN)
    return u"nudgel_"_s + name + u".dll"_s;
#elif defined(Q_OS_MACOS)
    return u"libnudgel_"_s + name + u".dylib"_s;
#else
    // On this branch, name "mail" becomes "libnudgel_mail.so".
    return u"libnudgel_"_s + name + u".so"_s;
#endif
}
} // namespace

QStringList searchFolders()
{
    // A copy of the added folders, which come first; since addSearchFolder prepends, the most
    // recently added folder is searched first.
    QStringList folders = addedFolders();
    const QString programFolder = QCoreApplication::applicationDirPath();
    folders << programFolder + u"/plugins"_s << QDir::cleanPath(programFolder + u"/../lib/nudgel/plugins"_s);
    return folders;
}

void addSearchFolder(const QString& folder)
{
    addedFolders().prepend(folder);
}

QObject* instance(const QString& name)
{
    // Once loaded, a plugin stays: its objects may live to the end of the run.
    static QHash<QString, QObject*> loaded;
    // A name seen before returns its cached result, a null included, so each name is searched for
    // at most once per run.
    if (const auto it = loaded.constFind(name); it != loaded.cend())
        return it.value();
    QObject* root = nullptr;
    for (const QString& folder : searchFolders()) {
        const QString path = folder + u'/' + fileName(name);
        if (!QFileInfo::exists(path))
            continue;
        // Destroying the loader at the end of this pass does not unload the library, so root stays
        // usable.
        QPluginLoader loader(path);
        loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        root = loader.instance();
        if (!root)
            qCWarning(lcPlatform, "the %s part cannot be loaded: %s", qUtf8Printable(name),
                      qUtf8Printable(loader.errorString()));
        // The first folder holding the file decides: if loading fails there, later folders are not
        // tried.
        break;
    }
    // This note also follows a failed load, since root is null then too, after the warning above.
    if (!root)
        qCDebug(lcPlatform, "the %s part is not there (looked in %s)", qUtf8Printable(name),
                qUtf8Printable(searchFolders().join(u", "_s)));
    loaded.insert(name, root);
    return root;
}
} // namespace Plugins
