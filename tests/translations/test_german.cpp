// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The program in German: started with LANGUAGE=de (as ctest runs this test), the tray menu, every page of
// Properties and of the wizard, and the command line's help speak German, with no English text left over. A leftover is
// a text that is shown as it is written in the code although its German translation differs.
#include "app/tray_menu.h"
#include "edit/wizard/wizard_form.h"
#include "tests/edit/edit_fixture.h"
#include "tests/support/test_support.h"
#include "translations/language.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {
QString withoutAccessKey(QString text)
{
    return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
}

// The source texts of the German file whose translation differs from them.
QSet<QString> englishOnly()
{
    QFile file(QStringLiteral(NUDGEL_DE_TS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> english;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation" && withoutAccessKey(xml.readElementText()) != withoutAccessKey(source))
            english.insert(withoutAccessKey(source));
    }
    return english;
}

// Every caption the user can see in `root`: labels, buttons, group titles, tabs, list items, column titles.
QStringList shownTexts(QWidget* root)
{
    QStringList texts{root->windowTitle()};
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : root->findChildren<QGroupBox*>())
        texts << box->title();
    for (const QTabWidget* tabs : root->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (const QComboBox* combo : root->findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    for (const QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; model && c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
    }
    for (const QAction* action : root->findChildren<QAction*>())
        texts << action->text();
    return texts;
}

QStringList leftovers(const QStringList& texts)
{
    static const QSet<QString> english = englishOnly();
    QStringList found;
    for (const QString& text : texts) {
        if (english.contains(withoutAccessKey(text)))
            found << text;
    }
    return found;
}
} // namespace

class TestGerman : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(Language::install(*qApp), u"de"_s);
        QVERIFY2(englishOnly().size() > 100, "the German translation file is read");
    }

    void trayMenuInGerman()
    {
        TrayMenu menu;
        QCOMPARE(menu.PropItem->text(), u"&Einstellungen …"_s);
        menu.setClockShown(true);
        const QStringList texts = shownTexts(&menu);
        QVERIFY2(leftovers(texts).isEmpty(), qPrintable(leftovers(texts).join(u", "_s)));
    }

    void propertiesInGermanOnEveryPage_data() { TestSupport::addEventTypeRows(); }
    void propertiesInGermanOnEveryPage()
    {
        QFETCH(int, type);
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"Tea"_s, type)});
        QCOMPARE(form.windowTitle(), u"Einstellungen"_s);
        QStringList texts;
        for (int page = 0; page < form.cfgPageControl->count(); ++page) {
            form.cfgPageControl->setCurrentIndex(page);
            QCoreApplication::processEvents();
            texts << shownTexts(&form);
        }
        QVERIFY2(leftovers(texts).isEmpty(), qPrintable(leftovers(texts).join(u", "_s)));
        // The talking clock's note, as the voice stays English.
        QVERIFY(form.findChild<QLabel*>(u"cfgTalkLanguageNote"_s));
    }

    void wizardInGermanOnEveryPage_data() { TestSupport::addEventTypeRows(); }
    void wizardInGermanOnEveryPage()
    {
        QFETCH(int, type);
        EngineFixture f;
        TnudWizForm wizard(f.clock);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QCOMPARE(wizard.windowTitle(), u"Ereignis-Assistent"_s);
        wizard.wizTypeCombo->setCurrentIndex(type);
        QStringList texts = shownTexts(&wizard);
        for (int steps = 0; steps < TnudWizForm::kPageCount && wizard.wizPage != TnudWizForm::RecPage; ++steps) {
            wizard.next();
            QCoreApplication::processEvents();
            texts << shownTexts(&wizard);
        }
        QVERIFY2(leftovers(texts).isEmpty(), qPrintable(leftovers(texts).join(u", "_s)));
    }

    void helpInGerman()
    {
        QProcess nudgel;
        nudgel.start(qEnvironmentVariable("NUDGEL_BINARY"), {u"--help"_s});
        QVERIFY(nudgel.waitForFinished(30'000));
        const QString help = QString::fromLocal8Bit(nudgel.readAllStandardOutput());
        QVERIFY2(help.contains(u"Diese Hilfe anzeigen und beenden."_s), qPrintable(help));
        QVERIFY2(!help.contains(u"Show this help"_s), qPrintable(help));
        // Qt's own words of the help come from Qt's German translation when it is installed.
        QVERIFY2(!help.contains(u"Usage:"_s) && help.contains(u"nudgel [Optionen]"_s), qPrintable(help));
    }
};

QTEST_MAIN(TestGerman)
#include "test_german.moc"
