// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// No window cuts its own text: every caption of a label, check box, radio button and push button that the user
// sees has at least the room its font asks for, on every page and for every event type. Run at scale 1 and 2.
#include "about/about_form.h"
#include "edit/schedule_dialog.h"
#include "platform/system_info.h"
#include "tests/edit/edit_fixture.h"
#include "tests/support/test_support.h"
#include "translations/language.h"
#include "edit/wizard/wizard_form.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {
// The captions of `window` that are shown with less room than they need, as "name: have < need".
QStringList clipped(QWidget* window)
{
    QStringList out;
    const auto check = [&](const QWidget* w, const QString& text, QSize need) {
        if (text.isEmpty() || !w->isVisibleTo(window))
            return;
        if (w->width() < need.width() || w->height() < need.height())
            out << u"%1 \"%2\": %3x%4 < %5x%6"_s.arg(w->objectName(), text)
                       .arg(w->width())
                       .arg(w->height())
                       .arg(need.width())
                       .arg(need.height());
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A wrapping label trades width for height; what counts is that all of its lines fit.
        const QSize need =
            label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->minimumSizeHint();
        check(label, label->text(), need);
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        check(button, button->text(), button->minimumSizeHint());
    return out;
}

void verifyNoneClipped(QWidget* window, const QString& where)
{
    const QStringList found = clipped(window);
    QVERIFY2(found.isEmpty(), qPrintable(where + u":\n"_s + found.join(u"\n"_s)));
}
} // namespace

class TestClippedText : public QObject
{
    Q_OBJECT

private slots:
    // In the user's language: ctest runs this test again with LANGUAGE=de, whose captions differ.
    void initTestCase() { Language::install(*qApp); }

    void propertiesEveryPageAndEventType_data() { TestSupport::addEventTypeRows(); }
    void propertiesEveryPageAndEventType()
    {
        QFETCH(int, type);
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"Tea"_s, type)});
        for (int page = 0; page < form.cfgPageControl->count(); ++page) {
            form.cfgPageControl->setCurrentIndex(page);
            QCoreApplication::processEvents();
            verifyNoneClipped(&form, form.cfgPageControl->tabText(page));
        }
    }

    void scheduleDialog()
    {
        TSchedForm sched(eventOf(u"Tea"_s), QDate(2026, 5, 10));
        sched.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sched));
        verifyNoneClipped(&sched, u"Schedule"_s);
    }

    void aboutBox()
    {
        TAboutForm box(SystemInfo::local());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        verifyNoneClipped(&box, u"About"_s);
    }

    void wizardEveryPage_data() { TestSupport::addEventTypeRows(); }
    void wizardEveryPage()
    {
        QFETCH(int, type);
        EngineFixture f;
        TnudWizForm wizard(f.clock);
        wizard.show();
        QApplication::setActiveWindow(&wizard);
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        verifyNoneClipped(&wizard, u"page %1"_s.arg(wizard.wizPage));
        wizard.wizTypeCombo->setCurrentIndex(type);
        for (int steps = 0; steps < TnudWizForm::kPageCount && wizard.wizPage != TnudWizForm::RecPage; ++steps) {
            verifyNoneClipped(&wizard, u"page %1"_s.arg(wizard.wizPage));
            wizard.next();
            QCoreApplication::processEvents();
        }
        verifyNoneClipped(&wizard, u"page %1"_s.arg(wizard.wizPage));
    }
};

QTEST_MAIN(TestClippedText)
#include "test_clipped_text.moc"
