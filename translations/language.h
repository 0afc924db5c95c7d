// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the program speaks: the first of the user's languages (QLocale::system().uiLanguages(), which
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that is English, the language the texts are written in, or one
// whose translation the program ships.
namespace Language {
// The shipped language to load for `uiLanguages` in order of preference ("de" for "de-AT"); empty for English.
QString choose(const QStringList& uiLanguages, const QStringList& shipped);
// The languages whose translation is complete and built in.
QStringList shipped();
// Loads the translations of the user's language (the program's and Qt's own, for its dialog buttons and command
// line texts) into `app`, for the lifetime of the program; a second call for another application object loads
// them again. Returns the language, empty for English.
QString install(QCoreApplication& app);
// The language install() chose last, empty for English.
QString current();
} // namespace Language
