// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QStringList>
#include <QUrl>

// Where the help's pages are, in the user's language. The English pages sit in qrc:/help/, each translation in a
// folder of its language (qrc:/help/de/, qrc:/help/fr/) with the same file names. The help shows the first
// language of the user's list that it is written in; a page that language lacks is shown in English, and English
// anywhere in the list stops the search (the user prefers it to what follows).
namespace HelpPages {

// The languages the user asked for, most wanted first ("de-DE", "fr", ...): the system locale's list, which
// follows LANGUAGE on Linux.
QStringList userLanguages();

// The folder name of the help's language for these languages ("de", "fr"), or an empty string for English.
QString languageFor(const QStringList& languages);

// The page `fileName` (e.g. "events.html") in the help's language for `languages`, or in English when that
// language has no such page.
QUrl localized(const QString& fileName, const QStringList& languages);
QUrl localized(const QString& fileName);

// The same page in the help's language, for an address inside the help (its fragment kept); any other address
// as it is.
QUrl localizedAddress(const QUrl& address, const QStringList& languages);

} // namespace HelpPages
