// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "help/help_pages.h"
#include "help/help_viewer.h"
#include "help/help_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QWindow>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

using namespace Qt::StringLiterals;

class TestHelp : public QObject
{
    Q_OBJECT

    static QString pageText(const QUrl& page)
    {
        QFile file(u":"_s + page.path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // What a translation must keep of its English page: the elements in their order, with the addresses of
    // links and the names of anchors. Inline marks (bold, italics, code) are the translator's to move.
    static QStringList skeleton(const QString& html)
    {
        static const QRegularExpression tag(
            uR"(<(/?)(html|head|title|link|body|h1|h2|p|ul|ol|li|table|tr|th|td|a)\b([^>]*)>)"_s,
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression target(u"\\b(href|name|id|class)=\"([^\"]*)\""_s);
        QStringList parts;
        for (const QRegularExpressionMatch& element : tag.globalMatch(html)) {
            QString part = element.captured(1) + element.captured(2).toLower();
            for (const QRegularExpressionMatch& attribute : target.globalMatch(element.captured(3)))
                part += u' ' + attribute.captured(1) + u'=' + attribute.captured(2);
            parts << part;
        }
        return parts;
    }

    // The text a reader sees, without what is code or an address.
    static QString readableText(QString html)
    {
        static const QRegularExpression code(uR"(<code>.*?</code>)"_s, QRegularExpression::DotMatchesEverythingOption);
        html.remove(code);
        QTextDocument document;
        document.setHtml(html);
        return document.toRawText(); // keeps the no-break spaces
    }

private slots:
    void contextsOpenTheirPages_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("title");
        QTest::newRow("wizard") << 11 << u"Events Wizard"_s;
        QTest::newRow("events page") << 12 << u"Events page"_s;
        QTest::newRow("connection page") << 14 << u"Connection page"_s;
        QTest::newRow("properties dialog") << 15 << u"The Properties dialog"_s;
        QTest::newRow("parameters page") << 17 << u"Parameters page"_s;
        QTest::newRow("schedule dialog") << 19 << u"Schedule dialog"_s;
        QTest::newRow("sticker page") << 40 << u"Sticker page"_s;
        QTest::newRow("unknown number shows the contents") << 99 << u"Contents"_s;
    }
    void contextsOpenTheirPages()
    {
        QFETCH(int, context);
        QFETCH(QString, title);
        HelpViewer viewer;
        QCOMPARE(HelpViewer::current(), &viewer);
        viewer.showContext(context);
        HelpWindow* window = viewer.window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->currentPage(), HelpViewer::pageFor(context));
        QCOMPARE(window->HelpBrowser->documentTitle(), title);
        QVERIFY(window->HelpBrowser->toPlainText().size() > 200);
    }

    void contentsAndNavigation()
    {
        HelpViewer viewer;
        viewer.showContents();
        HelpWindow* window = viewer.window();
        QCOMPARE(window->currentPage(), HelpViewer::contentsPage());
        QVERIFY(!window->BackButton->isEnabled());

        // One window for the whole run: asking again reuses it.
        viewer.showContext(HelpViewer::Schedule);
        QCOMPARE(viewer.window(), window);
        QVERIFY(window->BackButton->isEnabled());
        window->BackButton->click();
        QCOMPARE(window->currentPage(), HelpViewer::contentsPage());
        QVERIFY(window->ForwardButton->isEnabled());
        window->ForwardButton->click();
        QCOMPARE(window->currentPage(), HelpViewer::pageFor(HelpViewer::Schedule));
        window->ContentsButton->click();
        QCOMPARE(window->currentPage(), HelpViewer::contentsPage());
    }

    void helpAskedFromAModalDialogComesInFrontOfIt()
    {
        HelpViewer viewer;
        QWidget owner;
        owner.show();
        // Already on the screen, belonging to nobody, before the dialog asks.
        viewer.showContents();
        HelpWindow* help = viewer.window();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowHandle()->transientParent(), nullptr);

        QDialog dialog(&owner);
        dialog.setWindowModality(Qt::WindowModal);
        bool asked = false;
        QTimer::singleShot(0, &dialog, [&] {
            const auto close = qScopeGuard([&dialog] { dialog.reject(); }); // a failed check must not hang
            for (int request = 0; request < 2; ++request) {                 // a later request brings it forward again
                dialog.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
                viewer.showContext(HelpViewer::Schedule);
                QVERIFY(help->isVisible());
                QCOMPARE(help->windowHandle()->transientParent(), dialog.windowHandle());
                QVERIFY(QTest::qWaitForWindowActive(help));
                QCOMPARE(help->currentPage(), HelpViewer::pageFor(HelpViewer::Schedule));
            }
            asked = true;
        });
        dialog.exec();
        QVERIFY(asked);
        // Once the dialog is gone, the help belongs to nobody again.
        viewer.showContents();
        QCOMPARE(help->windowHandle()->transientParent(), nullptr);
    }

    void helpLanguageFollowsTheUsersList_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringList{u"de"_s} << u"de"_s;
        QTest::newRow("a German country") << QStringList{u"de-AT"_s, u"de"_s} << u"de"_s;
        QTest::newRow("underscore form") << QStringList{u"fr_CA"_s} << u"fr"_s;
        QTest::newRow("first language without help, second with") << QStringList{u"ja"_s, u"fr"_s} << u"fr"_s;
        QTest::newRow("French before German") << QStringList{u"fr-FR"_s, u"de-DE"_s} << u"fr"_s;
        QTest::newRow("English first wins over a later translation") << QStringList{u"en-GB"_s, u"de"_s} << QString();
        QTest::newRow("C locale") << QStringList{u"C"_s} << QString();
        QTest::newRow("only languages without help") << QStringList{u"ja"_s, u"pt-BR"_s} << QString();
        QTest::newRow("no language at all") << QStringList() << QString();
    }
    void helpLanguageFollowsTheUsersList()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, language);
        HelpViewer viewer; // brings the pages in
        QCOMPARE(HelpPages::languageFor(languages), language);
        const QString folder = language.isEmpty() ? QString() : language + u'/';
        QCOMPARE(HelpPages::localized(u"schedule.html"_s, languages),
                 QUrl(u"qrc:/help/"_s + folder + u"schedule.html"_s));
        // An address inside the help goes to the same page in that language, its anchor kept.
        QCOMPARE(HelpPages::localizedAddress(QUrl(u"qrc:/help/tray.html#menu"_s), languages),
                 QUrl(u"qrc:/help/"_s + folder + u"tray.html#menu"_s));
        QCOMPARE(HelpPages::localizedAddress(QUrl(u"qrc:/help/fr/tray.html"_s), languages),
                 QUrl(u"qrc:/help/"_s + folder + u"tray.html"_s));
        // A page the language lacks is shown in English; addresses outside the help are left alone.
        QCOMPARE(HelpPages::localized(u"no-such-page.html"_s, languages), QUrl(u"qrc:/help/no-such-page.html"_s));
        QCOMPARE(HelpPages::localizedAddress(QUrl(u"https://example.com/de.html"_s), languages),
                 QUrl(u"https://example.com/de.html"_s));
    }

    void viewerShowsTheUsersLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("settings");
        QTest::newRow("German") << QByteArray("de") << u"de/"_s << u"Inhalt"_s << u"Seite „Parameter“"_s;
        QTest::newRow("a language without help")
            << QByteArray("ja") << QString() << u"Contents"_s << u"Parameters page"_s;
    }
    void viewerShowsTheUsersLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, folder);
        QFETCH(QString, contents);
        QFETCH(QString, settings);
        // The program takes the user's languages once, when it starts: each language is shown by this test
        // program started anew with it.
        if (qgetenv("LANGUAGE") != language) {
            QProcess run;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"LANGUAGE"_s, QString::fromLatin1(language));
            run.setProcessEnvironment(environment);
            run.setProcessChannelMode(QProcess::MergedChannels);
            run.start(QCoreApplication::applicationFilePath(),
                      {u"viewerShowsTheUsersLanguage:"_s + QString::fromUtf8(QTest::currentDataTag())});
            QVERIFY(run.waitForFinished(60000));
            const QByteArray output = run.readAll();
            QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
            return;
        }

        HelpViewer viewer;
        viewer.showContents();
        HelpWindow* window = viewer.window();
        QCOMPARE(window->currentPage(), QUrl(u"qrc:/help/"_s + folder + u"index.html"_s));
        QCOMPARE(window->HelpBrowser->documentTitle(), contents);

        // The first link of the contents page, followed from the keyboard as a reader would, stays in the language.
        window->HelpBrowser->setFocus();
        QTest::keyClick(window->HelpBrowser, Qt::Key_Tab);
        QTest::keyClick(window->HelpBrowser, Qt::Key_Return);
        QCOMPARE(window->currentPage(), QUrl(u"qrc:/help/"_s + folder + u"parameters.html"_s));
        QCOMPARE(window->HelpBrowser->documentTitle(), settings);
        // So do the windows' own help requests and the Contents button.
        viewer.showContext(HelpViewer::Schedule);
        QCOMPARE(window->currentPage(), QUrl(u"qrc:/help/"_s + folder + u"schedule.html"_s));
        window->ContentsButton->click();
        QCOMPARE(window->currentPage(), QUrl(u"qrc:/help/"_s + folder + u"index.html"_s));
        // An address of an English page, as another page would link to it, opens its translation.
        window->HelpBrowser->setSource(QUrl(u"qrc:/help/calendar.html"_s));
        QCOMPARE(window->currentPage(), QUrl(u"qrc:/help/"_s + folder + u"calendar.html"_s));
    }

    void everyPageIsTranslated_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("language");
        HelpViewer viewer;
        const QStringList pages = QDir(u":/help"_s).entryList({u"*.html"_s});
        QVERIFY(pages.size() >= 10);
        // Every translation the help carries, each folder of its language.
        const QStringList languages = QDir(u":/help"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(languages, (QStringList{u"de"_s, u"fr"_s}));
        for (const QString& language : languages) {
            for (const QString& page : pages)
                QTest::addRow("%s %s", qPrintable(language), qPrintable(page)) << page << language;
        }
    }
    void everyPageIsTranslated()
    {
        QFETCH(QString, page);
        QFETCH(QString, language);
        HelpViewer viewer;
        const QString english = pageText(QUrl(u"qrc:/help/"_s + page));
        const QString translated = pageText(QUrl(u"qrc:/help/"_s + language + u'/' + page));
        QVERIFY2(!translated.isEmpty(), "no translation");
        // Same elements, links and anchors, so every link works in the translation as in the English page.
        const QStringList want = skeleton(english), have = skeleton(translated);
        qsizetype same = 0;
        while (same < want.size() && same < have.size() && want[same] == have[same])
            ++same;
        QVERIFY2(have == want, qPrintable(u"element %1 is \"%2\", in English \"%3\""_s.arg(same).arg(
                                   have.value(same), want.value(same))));

        QTextDocument englishDocument, translatedDocument;
        englishDocument.setHtml(english);
        translatedDocument.setHtml(translated);
        const QString title = translatedDocument.metaInformation(QTextDocument::DocumentTitle);
        QVERIFY(!title.isEmpty());
        QVERIFY2(title != englishDocument.metaInformation(QTextDocument::DocumentTitle), qPrintable(title));
        QVERIFY(translated.contains(u"<html lang=\""_s + language + u"\">"_s));

        QString text = readableText(translated);
        text.remove(u"Nudgel!"_s); // the program's name, the same in every language
        if (language == u"fr") {
            // French sets a no-break space before : ; ? ! and inside guillemets; a time such as 10:15 and a web
            // address (https://) have none. Not the narrow one: the help browser takes it for an ordinary space and
            // may break the line there.
            static const QRegularExpression unspaced(uR"([^\x{00A0}\d][:;?!](?!//)|[^\x{00A0}]»|«[^\x{00A0}])"_s);
            const QRegularExpressionMatch fault = unspaced.match(text);
            QVERIFY2(!fault.hasMatch(), qPrintable(text.mid(qMax(0, fault.capturedStart() - 30), 60)));
        } else {
            // German quotes „so“, never with the English marks.
            QVERIFY2(!text.contains(u'"'), qPrintable(page));
        }
    }

    void everyLinkLeadsToAPage()
    {
        HelpViewer viewer;
        const QStringList pages = QDir(u":/help"_s).entryList({u"*.html"_s});
        QVERIFY(pages.size() >= 10);
        static const QRegularExpression link(uR"(href="([^"#]*)(#[^"]*)?")"_s);
        QStringList linked;
        for (const QString& page : pages) {
            const QString text = pageText(QUrl(u"qrc:/help/"_s + page));
            QVERIFY2(text.contains(u"<title>"_s), qPrintable(page));
            for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
                const QString target = match.captured(1);
                if (target.isEmpty() || target.contains(u':'))
                    continue;
                QVERIFY2(QFile::exists(u":/help/"_s + target), qPrintable(page + u" -> "_s + target));
                // A link to a place on a page finds that place there.
                if (const QString anchor = match.captured(2).mid(1); !anchor.isEmpty()) {
                    QVERIFY2(pageText(QUrl(u"qrc:/help/"_s + target)).contains(u"name=\""_s + anchor + u'"'),
                             qPrintable(page + u" -> "_s + target + u'#' + anchor));
                }
                linked << target;
            }
        }
        // Every page can be reached from some other page.
        for (const QString& page : pages) {
            if (page != u"index.html")
                QVERIFY2(linked.contains(page), qPrintable(page));
        }
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
