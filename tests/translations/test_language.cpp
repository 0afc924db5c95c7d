// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The language the program picks from the user's list of languages.
#include "translations/language.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void choose_data()
    {
        // Each row pairs the user's list of languages with what choose() returns when German and
        // French are shipped; an empty string means the program's own English texts.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
        QTest::newRow("Austrian German") << QStringList{u"de-AT"_s} << u"de"_s;
        // The region and encoding are cut off, so "de_CH.UTF-8" becomes "de".
        QTest::newRow("as LANGUAGE writes it") << QStringList{u"de_CH.UTF-8"_s} << u"de"_s;
        // English stops the search, so the German after it is never reached.
        QTest::newRow("English first") << QStringList{u"en-GB"_s, u"de-DE"_s} << QString();
        QTest::newRow("an unshipped language, then German") << QStringList{u"nl-NL"_s, u"de-DE"_s} << u"de"_s;
        QTest::newRow("an unshipped language alone") << QStringList{u"nl-NL"_s} << QString();
        // "C" ends the search like English, even with German after it.
        QTest::newRow("the C locale") << QStringList{u"C"_s, u"de"_s} << QString();
        QTest::newRow("none") << QStringList{} << QString();
    }
    void choose()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        // The shipped list is passed in, so the result does not depend on which translations are
        // built.
        QCOMPARE(Language::choose(uiLanguages, {u"de"_s, u"fr"_s}), expected);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
