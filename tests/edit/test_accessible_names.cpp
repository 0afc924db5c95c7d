// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// What a screen reader hears: every control that the keyboard can reach, in every window and on every page, has a
// name (its label as buddy, its caption, or one given to it), read through the same accessibility interfaces that
// Qt hands to AT-SPI.
#include "about/about_form.h"
#include "edit/schedule_dialog.h"
#include "edit/wizard/wizard_form.h"
#include "platform/system_info.h"
#include "tests/edit/edit_fixture.h"
#include "tests/support/test_support.h"

#include <QAccessible>
#include <QAccessibleInterface>

using namespace Qt::StringLiterals;

class TestAccessibleNames : public QObject
{
    Q_OBJECT

    // The controls under `window` that Tab can reach (on any page, shown or not) and that have no name.
    static QStringList unnamed(QWidget* window)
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

    static void verifyNamed(QWidget* window)
    {
        const QStringList found = unnamed(window);
        QVERIFY2(found.isEmpty(), qPrintable(u"no name: "_s + found.join(u", "_s)));
    }

private slots:
    void propertiesEveryPageAndEventType_data() { TestSupport::addEventTypeRows(); }
    void propertiesEveryPageAndEventType()
    {
        QFETCH(int, type);
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"Tea"_s, type)});
        verifyNamed(&form);
    }

    void scheduleDialog()
    {
        TSchedForm sched(eventOf(u"Tea"_s), QDate(2026, 5, 10));
        verifyNamed(&sched);
    }

    void wizardEveryPage()
    {
        EngineFixture f;
        TnudWizForm wizard(f.clock);
        verifyNamed(&wizard);
    }

    void aboutBox()
    {
        TAboutForm box(SystemInfo::local());
        verifyNamed(&box);
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
