// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Every window as a keyboard and screen-reader user meets it. Access keys: within what the user sees at one time (a
// dialog with one of its pages), no two controls answer the same Alt+letter, so a key never lands in a field the
// user did not mean. Names: every control that Tab can reach has one (its label as buddy, its caption, or one given
// to it), read through the accessibility interfaces Qt hands to AT-SPI.
#include "about/about_form.h"
#include "edit/schedule_dialog.h"
#include "edit/wizard/wizard_form.h"
#include "platform/system_info.h"
#include "tests/edit/edit_fixture.h"
#include "tests/support/test_support.h"
#include "translations/language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QWizard>

using namespace Qt::StringLiterals;

namespace {
// The letter after a single "&" ("&&" is a plain ampersand), lower-cased; a null QChar when there is none.
QChar accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

bool isPage(const QWidget* w)
{
    return qobject_cast<const QStackedWidget*>(w->parentWidget()) || qobject_cast<const QWizardPage*>(w);
}

// The captions of `root` and its descendants, not looking into pages (those are scopes of their own).
void collect(QWidget* root, QList<std::pair<QChar, QString>>& keys, QList<QWidget*>& pages)
{
    for (QObject* child : root->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || (w->isHidden() && !isPage(w)))
            continue;
        if (isPage(w)) {
            pages << w;
            continue;
        }
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            caption = label->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            caption = box->title();
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (const QChar key = accessKey(tabs->tabText(i)); !key.isNull())
                    keys.append({key, tabs->tabText(i)});
            }
        }
        if (const QChar key = accessKey(caption); !key.isNull())
            keys.append({key, caption + u" ("_s + w->objectName() + u")"_s});
        collect(w, keys, pages);
    }
}

// Clashes within every scope of `window`: the window's own controls together with each of its pages in turn.
QStringList clashes(QWidget* window, const QList<std::pair<QChar, QString>>& outer = {})
{
    QList<std::pair<QChar, QString>> keys = outer;
    QList<QWidget*> pages;
    collect(window, keys, pages);
    QStringList found;
    if (pages.isEmpty()) {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            for (qsizetype j = i + 1; j < keys.size(); ++j) {
                if (keys[i].first == keys[j].first)
                    found << u"Alt+%1: %2 / %3"_s.arg(keys[i].first, keys[i].second, keys[j].second);
            }
        }
        return found;
    }
    for (QWidget* page : std::as_const(pages))
        found += clashes(page, keys);
    found.removeDuplicates();
    return found;
}

// The controls of `window` that Tab can reach (on any page, shown or not) and that have no name.
QStringList unnamed(QWidget* window)
{
    QStringList found;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // A popup's insides (a drop-down list, a calendar) belong to the popup, a window of its own.
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            found << u"%1 (%2)"_s.arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    }
    return found;
}
} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT

    static void verifyNone(QWidget* window)
    {
        const QStringList found = clashes(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
        const QStringList nameless = unnamed(window);
        QVERIFY2(nameless.isEmpty(), qPrintable(u"no name: "_s + nameless.join(u", "_s)));
    }

private slots:
    // In the user's language: ctest runs this test again with LANGUAGE=de, whose access keys differ.
    void initTestCase() { Language::install(*qApp); }

    void propertiesEveryPageAndEventType_data() { TestSupport::addEventTypeRows(); }
    void propertiesEveryPageAndEventType()
    {
        QFETCH(int, type);
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"Tea"_s, type)});
        verifyNone(&form);
    }

    void scheduleDialog()
    {
        TSchedForm sched(eventOf(u"Tea"_s), QDate(2026, 5, 10));
        verifyNone(&sched);
    }

    void wizardEveryPage()
    {
        EngineFixture f;
        TnudWizForm wizard(f.clock);
        verifyNone(&wizard);
    }

    void aboutBox()
    {
        TAboutForm box(SystemInfo::local());
        verifyNone(&box);
    }
};

QTEST_MAIN(TestAccessKeys)
#include "test_access_keys.moc"
