// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "help/help_viewer.h"
#include "help/help_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QWindow>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

class TestHelp : public QObject
{
    Q_OBJECT

    static QString pageText(const QUrl& page)
    {
        QFile file(u":"_s + page.path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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
