// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "help/help_pages.h"

#include <QDir>
#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
const QString kRoot = u":/help/"_s;
}

QStringList HelpPages::userLanguages()
{
    return QLocale::system().uiLanguages();
}

// Goes through the list in order of preference: "de-AT" becomes "de_AT", and a folder for the full
// tag is tried before one for its base. So ["de-AT", "fr"] with only :/help/de/ gives "de".
// English, C or POSIX ends the search with an empty result, so ["fr-CA", "en", "de"] with no
// French folder gives English even if German exists.
QString HelpPages::languageFor(const QStringList& languages)
{
    for (QString language : languages) {
        language.replace(u'-', u'_');
        // "de_AT" may have pages of its own; otherwise those of "de".
        const QString base = language.section(u'_', 0, 0).toLower();
        if (base == u"en" || base == u"c" || base == u"posix")
            return {};
        // An empty entry has an empty base and is skipped here, not taken as the root folder.
        for (const QString& candidate : {language, base}) {
            if (!candidate.isEmpty() && QDir(kRoot + candidate).exists())
                return candidate;
        }
    }
    return {};
}

QUrl HelpPages::localized(const QString& fileName, const QStringList& languages)
{
    const QString language = languageFor(languages);
    // The language is chosen by folder, not by page, so a page missing from that folder falls back
    // to English.
    if (!language.isEmpty() && QFile::exists(kRoot + language + u'/' + fileName))
        return QUrl(u"qrc:/help/"_s + language + u'/' + fileName);
    return QUrl(u"qrc:/help/"_s + fileName);
}

QUrl HelpPages::localized(const QString& fileName)
{
    return localized(fileName, userLanguages());
}

QUrl HelpPages::localizedAddress(const QUrl& address, const QStringList& languages)
{
    // Only help pages are redirected; external links, images and anything else keep their address.
    if (address.scheme() != u"qrc" || !address.path().startsWith(u"/help/") || !address.path().endsWith(u".html"))
        return address;
    QUrl page = localized(address.fileName(), languages);
    page.setFragment(address.fragment());
    return page;
}
