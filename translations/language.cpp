// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "translations/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace Language {
namespace {
QString& chosen()
{
    static QString language;
    return language;
}
} // namespace

QString choose(const QStringList& uiLanguages, const QStringList& shipped)
{
    for (const QString& entry : uiLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de" all mean German; "C" and "POSIX" mean the program's own texts.
        const QString language = entry.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
        if (language == u"en" || language == u"c" || language == u"posix")
            return {};
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QStringList shipped()
{
    return QString::fromLatin1(NUDGEL_SHIPPED_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

QString install(QCoreApplication& app)
{
    const QString language = choose(QLocale::system().uiLanguages(), shipped());
    chosen() = language;
    if (language.isEmpty())
        return language;
    // Owned by the application object, so they go with it.
    auto* own = new QTranslator(&app);
    if (own->load(u":/i18n/nudgel_"_s + language))
        app.installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    return language;
}

QString current()
{
    return chosen();
}
} // namespace Language
