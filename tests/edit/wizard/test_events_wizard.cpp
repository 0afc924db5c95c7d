// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The Events Wizard driven as a user drives it: its pages for each event type in both directions, the event it
// appends on Finish, Cancel, and the rules that enable its fields.
#include "edit/wizard/events_wizard.h"
#include "edit/wizard/wizard_form.h"
#include "engine/event_file.h"
#include "help/help_viewer.h"
#include "help/help_window.h"

#include "tests/support/fake_dialogs.h"
#include <QPushButton>
#include "tests/edit/wizard/wizard_driver.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace WizardDriver;

namespace {
// The date the engine fixture starts on. It is also what an untouched wizard writes as the event
// date and as the finish date.
const QDate kToday(2026, 5, 9);
// The wizard opens at 15:00:00.250.
constexpr int kNow = hm(15, 0) + 250;

// Turns milliseconds since midnight into "HH:mm:ss.zzz". For example, kNow, which is hm(15, 0) +
// 250, reads "15:00:00.250". The expected values show the wizard storing whole seconds, so
// "15:00:00.000".
QString msText(int msecs)
{
    return QTime::fromMSecsSinceStartOfDay(msecs).toString(u"HH:mm:ss.zzz"_s);
}

// Every field of a record as it reads, by name; an empty field reads as 0, false, "" or the zero date.
QMap<QString, QString> reading(const EventRecord& r)
{
    // Builds one entry per field, keyed by the field's name. The switch covers only the listed
    // kinds: a field of any other kind reads as an empty string.
    QMap<QString, QString> out;
    for (int i = 0; i < kEvFieldCount; ++i) {
        const auto field = static_cast<EvField>(i);
        const FieldInfo& info = EventFields::info(field);
        QString value;
        switch (info.kind) {
        case FieldKind::Text:
        case FieldKind::Memo:
            value = r.text(field);
            break;
        case FieldKind::Date:
            value = r.date(field).toString(Qt::ISODate);
            break;
        case FieldKind::Time:
            value = msText(r.time(field));
            break;
        case FieldKind::SmallInt:
        case FieldKind::Integer:
            value = QString::number(r.number(field));
            break;
        case FieldKind::Boolean:
            value = r.flag(field) ? u"true"_s : u"false"_s;
            break;
        }
        out.insert(info.name.toString(), value);
    }
    return out;
}

// What Finish on an untouched wizard writes.
QMap<QString, QString> untouched()
{
    // Only the fields listed here are compared. compareFields checks the keys of its expected map
    // and no others, so fields missing from it, such as EvLate, go unchecked unless a test adds
    // them.
    QMap<QString, QString> r;
    for (const QString& text : {u"EvName"_s, u"EvPath"_s, u"EvParam"_s, u"EvURL"_s, u"EvMMAddress"_s, u"EvMMSubj"_s,
                                u"EvCS"_s, u"EvMMBody"_s})
        r[text] = QString();
    for (const QString& flag :
         {u"EvInterval"_s, u"EvInactive"_s, u"EvRec"_s, u"EvDelete"_s, u"EVRecUseFinDate"_s, u"EvWake"_s})
        r[flag] = u"false"_s;
    for (const QString& number :
         {u"EvType"_s, u"EvShutType"_s, u"EvRecDays"_s, u"EvRecHours"_s, u"EvRecMinutes"_s, u"EvRecMonths"_s})
        r[number] = u"0"_s;
    r[u"EvDate"_s] = kToday.toString(Qt::ISODate);
    r[u"EvRecFinDate"_s] = kToday.toString(Qt::ISODate);
    r[u"EvTime"_s] = u"15:00:00.000"_s; // the time the wizard opened, in whole seconds
    // These are the interval pickers' opening values, the same ones the welcome-page test reads
    // from the pickers themselves.
    r[u"EvIntBTime"_s] = u"18:19:56.000"_s;
    r[u"EvIntETime"_s] = u"18:20:01.000"_s;
    return r;
}

// The size check catches two fields that share a name, since a shared name would collapse into one
// map entry. The loop then names each field whose reading differs from the expected value.
void compareFields(const EventRecord& record, const QMap<QString, QString>& expected)
{
    const QMap<QString, QString> actual = reading(record);
    QCOMPARE(actual.size(), kEvFieldCount);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(actual.value(it.key()) == it.value(),
                 qPrintable(u"%1 is \"%2\", expected \"%3\""_s.arg(it.key(), actual.value(it.key()), it.value())));
    }
}

// For example, "0,1,2,8,9,10" becomes {0, 1, 2, 8, 9, 10}. Empty parts are skipped, and any part
// that is not a number becomes 0.
QList<int> pagesOf(const QString& list)
{
    QList<int> pages;
    for (const QString& n : list.split(u',', Qt::SkipEmptyParts))
        pages << n.trimmed().toInt();
    return pages;
}
} // namespace

class TestEventsWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> m_f;
    // Holds the wizard only for the tests that drive its pages directly; run() goes through
    // runEventsWizard and does not use it.
    std::unique_ptr<TnudWizForm> m_wizard;

    // Gathers pointers into the current fixture for runEventsWizard. They are valid only while m_f
    // lives, which init and cleanup bound to a single test.
    WizardServices services()
    {
        WizardServices s;
        s.table = &m_f->table;
        s.settings = &m_f->settings;
        s.store = m_f->store.get();
        s.engine = m_f->engine.get();
        s.clock = &m_f->clock;
        return s;
    }

    // A wizard shown on its own (not modally), for the tests of its pages.
    TnudWizForm& open()
    {
        // The wizard is built with the fixture's clock, so its date and time pickers open on
        // kToday at 15:00.
        m_wizard = std::make_unique<TnudWizForm>(m_f->clock);
        m_wizard->show();
        // Making the wizard active and waiting until it is shown lets key clicks reach it and
        // gives checkFocus a real focus widget. The result of the wait is not checked.
        QApplication::setActiveWindow(m_wizard.get());
        (void)QTest::qWaitForWindowExposed(m_wizard.get());
        return *m_wizard;
    }

    // The whole run from the tray item, with `drive` acting as the user.
    void run(const std::function<void(TnudWizForm&)>& drive)
    {
        // Fails the test when whileOpen returns false.
        QVERIFY(whileOpen(drive, [this] { runEventsWizard(services()); }));
    }

    // Brings a freshly opened wizard to a page: through the type that shows it, or the shortest way.
    static void reach(TnudWizForm& w, int page)
    {
        // Going back to the welcome page first means every call starts from the same place,
        // whatever page the previous call left.
        while (w.wizPage != TnudWizForm::WelcomePage)
            back(w);
        // Pages up to the type page lie on every path, so Next alone reaches them.
        if (page <= TnudWizForm::TypePage) {
            while (w.wizPage < page)
                next(w);
            return;
        }
        // Time synchronization has no page of its own: its path is welcome, name, type, date and
        // recurrence. It is therefore used for the pages that no type owns. When several types
        // share a page, the highest type number wins.
        int type = EvTimeSync;
        for (int t = 0; t < 8; ++t) {
            if (TnudWizForm::ownPage(t) == page)
                type = t;
        }
        toTypeAndOn(w, type);
        while (w.wizPage < page)
            next(w);
    }

    // The focus is in the page's first field on arrival (the welcome page has none: Next keeps it).
    static void checkFocus(TnudWizForm& w)
    {
        // Indexed by page number, with one entry for each of the eleven pages. It gives the object
        // name of the widget that should hold the focus on arrival.
        static const QStringList kFirst{{},
                                        u"wizNameEdit"_s,
                                        u"wizTypeCombo"_s,
                                        u"wizShutTypeCombo"_s,
                                        u"wizPathEdit"_s,
                                        u"wizMMAddressEdit"_s,
                                        u"wizURLEdit"_s,
                                        u"IntervalCheckBox"_s,
                                        u"wizCSEdit"_s,
                                        u"wizDatePicker"_s,
                                        u"wizRecCheckBox"_s};
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The welcome page has no field of its own, so the focus must still be on Next, where the
        // click left it.
        if (kFirst[w.wizPage].isEmpty()) {
            QCOMPARE(focus, w.wizNextButton);
            return;
        }
        // A picker hands its focus to its line edit: the field is the picker or what it holds.
        const QWidget* field = w.findChild<QWidget*>(kFirst[w.wizPage]);
        // Also accepts a child of the field, so a picker whose inner line edit holds the focus
        // still passes.
        QVERIFY2(field && (focus == field || field->isAncestorOf(focus)),
                 qPrintable(u"page %1: the focus is on %2"_s.arg(w.wizPage).arg(focus->objectName())));
    }

    static void checkPage(TnudWizForm& w, int page)
    {
        // The wizard's own page number, QWizard's current page and the visible panel must all
        // agree.
        QCOMPARE(w.wizPage, page);
        QCOMPARE(w.currentPage(), w.wizPanels[page]);
        QVERIFY(w.wizPanels[page]->isVisible());
    }

private slots:
    void init()
    {
        // Each test starts from a fresh engine at kToday, 15:00:00.250, with the table ordered by
        // the settings' index.
        m_f = std::make_unique<EngineFixture>(kToday, kNow);
        m_f->table.setOrder(m_f->settings.Index);
    }

    void cleanup()
    {
        // The wizard is dropped before the fixture whose clock it was built with.
        m_wizard.reset();
        m_f.reset();
    }

    void opensOnTheWelcomePageWithItsInitialValues()
    {
        TnudWizForm& w = open();
        QCOMPARE(w.windowTitle(), u"Events Wizard"_s);
        // The wizard has no close box; its window title is checked above.
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        checkPage(w, TnudWizForm::WelcomePage);
        QVERIFY(!w.wizBackButton->isEnabled());
        QVERIFY(w.wizNextButton->isDefault());
        QCOMPARE(w.wizNextButton->text(), u"Next >"_s);
        QCOMPARE(w.wizBackButton->text(), u"< Back"_s);
        QCOMPARE(w.wizHelpButton->text(), u"Help"_s);
        QCOMPARE(w.wizCalncelButton->text(), u"Cancel"_s);
        QCOMPARE(w.wizWelcomeLabel->text(),
                 u"This wizard will help you to create new event.\n\nClick the \"Next\" button to proceed."_s);

        QStringList types;
        for (int i = 0; i < w.wizTypeCombo->count(); ++i)
            types << w.wizTypeCombo->itemText(i);
        QCOMPARE(types,
                 (QStringList{u"Notification"_s, u"Launch/Open"_s, u"Shutdown"_s, u"Check mailbox"_s,
                              u"Startup message"_s, u"Time synchronization"_s, u"Mail message"_s, u"Open URL"_s}));
        QStringList shutTypes;
        for (int i = 0; i < w.wizShutTypeCombo->count(); ++i)
            shutTypes << w.wizShutTypeCombo->itemText(i);
        QCOMPARE(shutTypes, (QStringList{u"Shutdown"_s, u"Logoff"_s, u"Power off"_s, u"Reboot"_s}));
        QCOMPARE(w.wizTypeCombo->currentIndex(), 0);
        QCOMPARE(w.wizShutTypeCombo->currentIndex(), 0);

        QCOMPARE(w.wizDatePicker->date(), kToday);
        QCOMPARE(w.FinDatePicker->date(), kToday);
        QVERIFY(w.wizDatePicker->calendarPopup());
        QCOMPARE(w.wizTimePicker->time(), QTime(15, 0));
        QCOMPARE(w.IBTimePicker->time(), QTime(18, 19, 56));
        QCOMPARE(w.IETimePicker->time(), QTime(18, 20, 1));
        QVERIFY(w.wizTimePicker->isEnabled());

        // Empty, unticked, 0; the fields that follow a check box start greyed.
        for (QLineEdit* edit : {w.wizNameEdit, w.wizPathEdit, w.wizParamEdit, w.wizMMAddressEdit, w.wizMMSubjEdit,
                                w.wizURLEdit, w.wizCSEdit}) {
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->maxLength(), 256);
        }
        QVERIFY(w.wizMMBodyEdit->toPlainText().isEmpty());
        for (QCheckBox* box :
             {w.wizInactiveCheckBox, w.wizDeleteCheckBox, w.IntervalCheckBox, w.wizRecCheckBox, w.UseFinDateCheckBox})
            QVERIFY(!box->isChecked());
        for (QSpinBox* spin : {w.wizRecMonthsEdit, w.wizRecDaysEdit, w.wizRecHoursEdit, w.wizRecMinutesEdit}) {
            QCOMPARE(spin->value(), 0);
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), 999);
            QVERIFY(!spin->isEnabled());
        }
        // Written as an initializer_list of QWidget pointers because the entries are of different
        // widget classes.
        for (QWidget* off : std::initializer_list<QWidget*>{w.wizRecMonthsLabel, w.wizRecDaysLabel, w.wizRecHoursLabel,
                                                            w.wizRecMinutesLabel, w.UseFinDateCheckBox, w.FinDatePicker,
                                                            w.IBTimePicker, w.IETimePicker})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        QCOMPARE(w.cfgS15Button->toolTip(), u"Browse"_s);
        QCOMPARE(w.cfgCSButton->toolTip(), u"Browse"_s);
        QVERIFY(w.wizMMBodyEdit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
        // Tab inside the message body stays in the text as a character, which the Mail message
        // test relies on.
        QVERIFY(!w.wizMMBodyEdit->tabChangesFocus());
    }

    void eachPageHasItsCaption()
    {
        TnudWizForm& w = open();
        const QStringList captions{
            u"Welcome to the Nudgel! Events Wizard"_s,
            u"Select new event's name and click \"Next\""_s,
            u"Select new event's type and click \"Next\""_s,
            u"Select shutdown type and click \"Next\""_s,
            u"Select application or document and click \"Next\""_s,
            u"Select mail message parameters and click \"Next\""_s,
            u"Select URL to open and click \"Next\""_s,
            u"Select startup interval and click \"Next\""_s,
            u"Select event's custom sound file and click \"Next\""_s,
            u"Select event's date and time and click \"Next\""_s,
            u"Select event's recurrence and click \"Finish\""_s,
        };
        const QStringList panels{u"wizWelcomePanel"_s, u"wizNamePanel"_s, u"wizTypePanel"_s, u"wizShutPanel"_s,
                                 u"wizLaunchPanel"_s,  u"wizMMPanel"_s,   u"wizURLPanel"_s,  u"wizStartupPanel"_s,
                                 u"wizCSPanel"_s,      u"wizWhenPanel"_s, u"wizRecPanel"_s};
        // There are eleven pages. Each has a bold caption that is a child of that page, so the
        // caption changes with the page.
        QCOMPARE(w.pageIds().size(), TnudWizForm::kPageCount);
        for (int page = 0; page < TnudWizForm::kPageCount; ++page) {
            QCOMPARE(w.page(page)->objectName(), panels[page]);
            QCOMPARE(w.wizCaptions[page]->text(), captions[page]);
            QVERIFY(w.wizCaptions[page]->font().bold());
            QCOMPARE(w.wizCaptions[page]->parentWidget(), w.page(page));
        }
    }

    void pagesByType_data()
    {
        // Every path starts at welcome, name and type, and ends at the date page and the
        // recurrence page. At most one own page lies between them.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("pages");
        QTest::newRow("Notification") << int(EvNotification) << u"0,1,2,8,9,10"_s;
        QTest::newRow("Launch/Open") << int(EvLaunch) << u"0,1,2,4,9,10"_s;
        QTest::newRow("Shutdown") << int(EvShutdown) << u"0,1,2,3,9,10"_s;
        QTest::newRow("Check mailbox") << int(EvCheckMail) << u"0,1,2,8,9,10"_s;
        QTest::newRow("Startup message") << int(EvStartupMessage) << u"0,1,2,7,9,10"_s;
        QTest::newRow("Time synchronization") << int(EvTimeSync) << u"0,1,2,9,10"_s;
        QTest::newRow("Mail message") << int(EvMailMessage) << u"0,1,2,5,9,10"_s;
        QTest::newRow("Open URL") << int(EvOpenUrl) << u"0,1,2,6,9,10"_s;
    }

    // Next walks the type's pages to Finish, Back walks them home again; the time field is off only for a
    // startup message.
    void pagesByType()
    {
        // The page path comes from the data row's text, for example "0,1,2,4,9,10" for
        // Launch/Open.
        QFETCH(int, type);
        QFETCH(QString, pages);
        const QList<int> path = pagesOf(pages);
        TnudWizForm& w = open();

        QList<int> forward{w.wizPage};
        // The size bound stops the loop if the recurrence page is never reached. The comparison
        // below then shows the wrong path.
        while (w.wizPage != TnudWizForm::RecPage && forward.size() <= path.size()) {
            // The type is chosen on the type page, which the forward walk passes once. Back later
            // leaves that choice in place.
            if (w.wizPage == TnudWizForm::TypePage)
                pickItem(w.wizTypeCombo, type);
            next(w);
            checkPage(w, w.wizPage);
            checkFocus(w);
            QVERIFY(w.wizBackButton->isEnabled());
            QCOMPARE(w.wizNextButton->text(), w.wizPage == TnudWizForm::RecPage ? u"Finish"_s : u"Next >"_s);
            if (w.wizPage == TnudWizForm::WhenPage)
                QCOMPARE(w.wizTimePicker->isEnabled(), type != EvStartupMessage);
            forward << w.wizPage;
        }
        QCOMPARE(forward, path);
        QVERIFY(w.isVisible());

        QList<int> backward{w.wizPage};
        // As on the way forward, the size bound stops a Back that never reaches the welcome page.
        while (w.wizPage != TnudWizForm::WelcomePage && backward.size() <= path.size()) {
            back(w);
            checkPage(w, w.wizPage);
            if (w.wizPage != TnudWizForm::WelcomePage)
                checkFocus(w);
            QCOMPARE(w.wizNextButton->text(), u"Next >"_s);
            backward << w.wizPage;
        }
        // The backward list runs from the last page to the first, so it is reversed before being
        // compared with the forward path.
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, path);
        QVERIFY(!w.wizBackButton->isEnabled());
        // Walking back does not reset the chosen type.
        QCOMPARE(w.wizTypeCombo->currentIndex(), type);
    }

    // A startup message greys the time picker on reaching the date page. Going back and choosing
    // Notification must enable it again on the next arrival there.
    void timeFieldFollowsTheTypeEachTimeTheDatePageIsReached()
    {
        TnudWizForm& w = open();
        toTypeAndOn(w, EvStartupMessage);
        checkPage(w, TnudWizForm::StartupPage);
        next(w);
        checkPage(w, TnudWizForm::WhenPage);
        QVERIFY(!w.wizTimePicker->isEnabled());
        next(w);
        back(w); // from the last page: the time field stays as it was
        QVERIFY(!w.wizTimePicker->isEnabled());
        back(w);
        back(w);
        checkPage(w, TnudWizForm::TypePage);
        pickItem(w.wizTypeCombo, EvNotification);
        next(w);
        checkPage(w, TnudWizForm::CSPage);
        next(w);
        checkPage(w, TnudWizForm::WhenPage);
        QVERIFY(w.wizTimePicker->isEnabled());
    }

    void tabLeavesTheDateAndTimeAtOnce()
    {
        // As everywhere else in the program, Tab goes on to the next field; the parts of a date or time are reached
        // with the arrow keys.
        TnudWizForm& w = open();
        // Time synchronization reaches the date page straight after the type page.
        toTypeAndOn(w, EvTimeSync);
        checkPage(w, TnudWizForm::WhenPage);
        w.wizDatePicker->setFocus();
        QTest::keyClick(w.wizDatePicker, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.wizTimePicker);
        next(w);
        // Ticking both boxes enables the finish-date picker, so it can take the focus.
        w.UseFinDateCheckBox->setChecked(true);
        w.wizRecCheckBox->setChecked(true);
        w.FinDatePicker->setFocus();
        QTest::keyClick(w.FinDatePicker, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != w.FinDatePicker);
    }

    // Return in the name field acts as Next. Escape leaves the wizard open on the same page.
    // Closing the window is a Cancel, so the result is Rejected.
    void enterPressesNextAndEscapeDoesNotCancel()
    {
        TnudWizForm& w = open();
        next(w);
        w.wizNameEdit->setFocus();
        QTest::keyClicks(w.wizNameEdit, u"Tea"_s);
        QTest::keyClick(w.wizNameEdit, Qt::Key_Return);
        checkPage(w, TnudWizForm::TypePage);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        checkPage(w, TnudWizForm::TypePage);
        // The window's close command (Alt+F4) cancels.
        QVERIFY(w.close());
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    // One record at 17:00 is loaded first. Pressing Next on every page with nothing typed appends
    // a second, nameless record.
    void untouchedFinishAppendsANotificationForNow()
    {
        m_f->load({TestSupport::simpleRecord(u"Later"_s, kToday, hm(17, 0))});
        run([](TnudWizForm& w) {
            while (w.wizPage != TnudWizForm::RecPage)
                next(w);
            next(w); // Finish
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(m_f->table.recordCount(), 2);
        QCOMPARE(m_f->table.recordCount(), 2);
        // The added record is found by its empty name, which is what an untouched name field
        // stores.
        const EventRecord* added = m_f->find(QString());
        QVERIFY(added);
        compareFields(*added, untouched());
        // Fields that came later stay empty, as an event made before them reads (a calendar sync sees no change).
        QVERIFY(added->isNull(EvField::EvLate) && added->isNull(EvField::EvWake));
        // Saved to the event file, and the backup holds the table from before.
        const QList<EventRecord> saved = m_f->savedRecords();
        QCOMPARE(saved.size(), 2);
        // The backup holds the single record that was in the table before Finish.
        QCOMPARE(EventFile::read(m_f->store->backupFilePath()).records.size(), 1);
        // Re-armed: the new event lies in the past, so the alarm stays on the later one.
        QVERIFY(m_f->alarm.isEnabled());
        QCOMPARE(m_f->alarm.alarmTime(), QTime(17, 0));
    }

    // Every control on the way to a Mail message, including the pages of other types visited before the type
    // was changed: all of it is stored except the custom sound.
    void finishStoresEveryFieldAndTextOfPagesLeftBehind()
    {
        // The type is changed through Launch, Notification, Shutdown, Open URL and Startup message
        // before Mail message is chosen. Each page left behind keeps what was typed on it, and
        // that is stored too.
        run([](TnudWizForm& w) {
            next(w);
            typeInto(w.wizNameEdit, u"Report"_s);
            QTest::mouseClick(w.wizInactiveCheckBox, Qt::LeftButton);
            QTest::mouseClick(w.wizDeleteCheckBox, Qt::LeftButton);
            next(w);

            pickItem(w.wizTypeCombo, EvLaunch);
            next(w);
            checkPage(w, TnudWizForm::LaunchPage);
            typeInto(w.wizPathEdit, u"/usr/bin/backup"_s);
            typeInto(w.wizParamEdit, u"--all"_s);
            back(w);
            pickItem(w.wizTypeCombo, EvNotification);
            next(w);
            typeInto(w.wizCSEdit, u"/sounds/bell.wav"_s);
            back(w);
            pickItem(w.wizTypeCombo, EvShutdown);
            next(w);
            pickItem(w.wizShutTypeCombo, ShutReboot);
            back(w);
            pickItem(w.wizTypeCombo, EvOpenUrl);
            next(w);
            typeInto(w.wizURLEdit, u"https://example.org/"_s);
            back(w);
            pickItem(w.wizTypeCombo, EvStartupMessage);
            next(w);
            QTest::mouseClick(w.IntervalCheckBox, Qt::LeftButton);
            // The begin time is typed before the end so that the end, 09:30, is not before the
            // begin.
            typeInto(w.IBTimePicker, u"08:00:00"_s);
            typeInto(w.IETimePicker, u"09:30:00"_s);
            back(w);

            pickItem(w.wizTypeCombo, EvMailMessage);
            next(w);
            checkPage(w, TnudWizForm::MMPage);
            typeInto(w.wizMMAddressEdit, u"ann@example.org"_s);
            typeInto(w.wizMMSubjEdit, u"Figures"_s);
            w.wizMMBodyEdit->setFocus();
            // The Tab typed into the body stays in it as a character.
            QTest::keyClicks(w.wizMMBodyEdit, u"Hello\tAnn"_s);
            QTest::keyClick(w.wizMMBodyEdit, Qt::Key_Return);
            QTest::keyClicks(w.wizMMBodyEdit, u"Bye"_s);
            checkPage(w, TnudWizForm::MMPage); // Return in the message is a new line, not Next
            next(w);

            checkPage(w, TnudWizForm::WhenPage);
            w.wizDatePicker->setDate(QDate(2026, 5, 11));
            typeInto(w.wizTimePicker, u"16:45:30"_s);
            next(w);

            QTest::mouseClick(w.wizRecCheckBox, Qt::LeftButton);
            typeInto(w.wizRecMonthsEdit, u"1"_s);
            typeInto(w.wizRecDaysEdit, u"2"_s);
            typeInto(w.wizRecHoursEdit, u"3"_s);
            typeInto(w.wizRecMinutesEdit, u"45"_s);
            QTest::mouseClick(w.UseFinDateCheckBox, Qt::LeftButton);
            w.FinDatePicker->setDate(QDate(2026, 12, 31));
            // EvLate is not in untouched(), so its expected value is added below along with the
            // rest.
            typeInto(w.wizLateEdit, u"20"_s);
            QTest::mouseClick(w.wizWakeCheckBox, Qt::LeftButton);
            QCOMPARE(w.wizNextButton->text(), u"Finish"_s);
            next(w);
        });
        QCOMPARE(m_f->table.recordCount(), 1);
        QCOMPARE(m_f->table.recordCount(), 1);
        QMap<QString, QString> expected = untouched();
        expected[u"EvName"_s] = u"Report"_s;
        expected[u"EvInactive"_s] = u"true"_s;
        expected[u"EvDelete"_s] = u"true"_s;
        expected[u"EvType"_s] = QString::number(EvMailMessage);
        // The shutdown kind chosen on the Shutdown page is stored even though the final type is
        // Mail message.
        expected[u"EvShutType"_s] = QString::number(ShutReboot);
        expected[u"EvPath"_s] = u"/usr/bin/backup"_s;
        expected[u"EvParam"_s] = u"--all"_s;
        expected[u"EvURL"_s] = u"https://example.org/"_s;
        expected[u"EvMMAddress"_s] = u"ann@example.org"_s;
        expected[u"EvMMSubj"_s] = u"Figures"_s;
        expected[u"EvMMBody"_s] = u"Hello\tAnn\nBye"_s;
        expected[u"EvCS"_s] = QString(); // a Mail message has no custom sound
        expected[u"EvInterval"_s] = u"true"_s;
        expected[u"EvIntBTime"_s] = u"08:00:00.000"_s;
        expected[u"EvIntETime"_s] = u"09:30:00.000"_s;
        expected[u"EvDate"_s] = u"2026-05-11"_s;
        expected[u"EvTime"_s] = u"16:45:30.000"_s;
        expected[u"EvRec"_s] = u"true"_s;
        expected[u"EvRecMonths"_s] = u"1"_s;
        expected[u"EvRecDays"_s] = u"2"_s;
        expected[u"EvRecHours"_s] = u"3"_s;
        expected[u"EvRecMinutes"_s] = u"45"_s;
        expected[u"EVRecUseFinDate"_s] = u"true"_s;
        expected[u"EvRecFinDate"_s] = u"2026-12-31"_s;
        expected[u"EvLate"_s] = u"20"_s;
        expected[u"EvWake"_s] = u"true"_s;
        compareFields(m_f->table.at(0), expected);
        const QList<EventRecord> saved = m_f->savedRecords();
        QCOMPARE(saved.size(), 1);
        compareFields(saved.first(), expected);
        // Inactive: nothing to arm.
        QVERIFY(!m_f->alarm.isEnabled());
    }

    void customSoundKeptOnlyForTypesThatSound_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("kept");
        // One row per type number. The sound is expected to be kept only for Notification and
        // Check mailbox.
        for (int type = 0; type < 8; ++type)
            QTest::newRow(qPrintable(QString::number(type))) << type << (type == EvNotification || type == EvCheckMail);
    }

    // The sound is chosen with the browse button on the Notification page, and its volume, then the type is changed.
    void customSoundKeptOnlyForTypesThatSound()
    {
        QFETCH(int, type);
        QFETCH(bool, kept);
        run([type](TnudWizForm& w) {
            toTypeAndOn(w, EvNotification);
            checkPage(w, TnudWizForm::CSPage);
            // The fake file dialog returns this path on the next browse.
            FakeOpenFileDialog::setNextAnswer(u"/home/ann/sounds/gong.wav"_s);
            QTest::mouseClick(w.cfgCSButton, Qt::LeftButton);
            QCOMPARE(FakeOpenFileDialog::lastFilter(), u"Sound files (*.wav)"_s);
            QCOMPARE(FakeOpenFileDialog::lastDefaultSuffix(), u"wav"_s);
            QCOMPARE(w.wizCSEdit->text(), u"/home/ann/sounds/gong.wav"_s);
            QCOMPARE(w.wizVolumeSlider->value(), 100);
            w.wizVolumeSlider->setFocus();
            // The volume starts at 100, and seven PageDowns bring it to 30, so each press lowers
            // it by 10.
            for (int i = 0; i < 7; ++i)
                QTest::keyClick(w.wizVolumeSlider, Qt::Key_PageDown);
            QCOMPARE(w.wizVolumeValue->text(), u"30 %"_s);
            QVERIFY(w.wizRepeatEdit->isEnabled());
            typeInto(w.wizRepeatEdit, u"3"_s);
            back(w);
            pickItem(w.wizTypeCombo, type);
            next(w);
            // A notification's repeat field stays enabled here, while a Check mailbox shows the
            // same page with that field greyed.
            if (w.wizPage == TnudWizForm::CSPage) // only a notification's sound waits on its line
                QCOMPARE(w.wizRepeatEdit->isEnabled(), type == EvNotification);
            while (w.wizPage != TnudWizForm::RecPage)
                next(w);
            next(w);
        });
        QCOMPARE(m_f->table.recordCount(), 1);
        QCOMPARE(m_f->table.at(0).number(EvField::EvType), type);
        QCOMPARE(m_f->table.at(0).text(EvField::EvCS), kept ? u"/home/ann/sounds/gong.wav"_s : QString());
        // When the sound is dropped, the volume is left null, and volumeOf then reads 100.
        QCOMPARE(m_f->table.at(0).isNull(EvField::EvVolume), !kept);
        QCOMPARE(EventFields::volumeOf(m_f->table.at(0)), kept ? 30 : 100);
        // Repeat minutes are stored only for a notification, here as the 3 typed.
        QCOMPARE(m_f->table.at(0).isNull(EvField::EvRepeatMin), type != EvNotification);
        if (type == EvNotification)
            QCOMPARE(m_f->table.at(0).number(EvField::EvRepeatMin), 3);
    }

    // The first browse takes the fake answer. The second one returns nothing, as a cancelled file
    // dialog does, and must leave the path as it was. The run count shows that both browses opened
    // the dialog.
    void browseForAProgramAndCancelABrowse()
    {
        TnudWizForm& w = open();
        toTypeAndOn(w, EvLaunch);
        const int runs = FakeOpenFileDialog::runCount();
        FakeOpenFileDialog::setNextAnswer(u"/opt/tools/run me.sh"_s);
        QTest::mouseClick(w.cfgS15Button, Qt::LeftButton);
        QCOMPARE(FakeOpenFileDialog::lastFilter(), u"All files (*)"_s);
        QCOMPARE(w.wizPathEdit->text(), u"/opt/tools/run me.sh"_s);
        FakeOpenFileDialog::setNextAnswer(std::nullopt);
        QTest::mouseClick(w.cfgS15Button, Qt::LeftButton);
        QCOMPARE(w.wizPathEdit->text(), u"/opt/tools/run me.sh"_s);
        QCOMPARE(FakeOpenFileDialog::runCount(), runs + 2);
    }

    void cancelLeavesTableFileAndAlarmAsTheyWere()
    {
        m_f->load({TestSupport::simpleRecord(u"Later"_s, kToday, hm(17, 0)),
                   TestSupport::simpleRecord(u"Sooner"_s, kToday, hm(16, 0))});
        // The file is saved and the alarm armed on Sooner at 16:00 before the wizard runs.
        m_f->store->SaveEventFile();
        m_f->engine->ArmNextEvent();
        QCOMPARE(m_f->alarm.alarmTime(), QTime(16, 0));
        const QByteArray fileBefore = TestSupport::readBytes(m_f->store->eventFilePath());
        QVERIFY(!fileBefore.isEmpty());
        const QStringList namesBefore = m_f->names();
        // The sooner event goes in the meantime; only a re-arming would notice.
        m_f->table.moveTo(m_f->names().indexOf(u"Sooner"_s));
        m_f->table.edit();
        m_f->table.buffer().setTime(EvField::EvTime, hm(16, 30));
        m_f->table.post();

        // The walk passes Notification's pages and types a name before Cancel on the last page, so
        // there is something to discard.
        run([](TnudWizForm& w) {
            toTypeAndOn(w, EvNotification);
            back(w);
            back(w);
            typeInto(w.wizNameEdit, u"Never"_s);
            next(w);
            next(w);
            next(w);
            next(w);
            checkPage(w, TnudWizForm::RecPage);
            QTest::mouseClick(w.wizCalncelButton, Qt::LeftButton);
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(m_f->names(), namesBefore);
        QCOMPARE(m_f->table.recordCount(), 2);
        QCOMPARE(m_f->table.recordCount(), 2);
        // The event file's bytes must match the ones read before the wizard.
        QCOMPARE(TestSupport::readBytes(m_f->store->eventFilePath()), fileBefore);
        QCOMPARE(m_f->alarm.alarmTime(), QTime(16, 0));
        // The backup was taken when the wizard opened.
        QCOMPARE(EventFile::read(m_f->store->backupFilePath()).records.size(), 2);
    }

    // With an empty table, closing after typing a name adds nothing, and no event file is written
    // at all.
    void closeCommandCancelsTheRun()
    {
        run([](TnudWizForm& w) {
            next(w);
            typeInto(w.wizNameEdit, u"Never"_s);
            w.close();
        });
        QCOMPARE(m_f->table.recordCount(), 0);
        QCOMPARE(m_f->table.recordCount(), 0);
        QVERIFY(!QFile::exists(m_f->store->eventFilePath()));
    }

    void finishArmsTheNewEvent()
    {
        // The name and the 16:00 time are set; every other field keeps its opening value.
        run([](TnudWizForm& w) {
            next(w);
            typeInto(w.wizNameEdit, u"Tea"_s);
            while (w.wizPage != TnudWizForm::WhenPage)
                next(w);
            typeInto(w.wizTimePicker, u"16:00:00"_s);
            next(w);
            next(w);
        });
        QVERIFY(m_f->alarm.isEnabled());
        QCOMPARE(m_f->alarm.alarmTime(), QTime(16, 0));
        // Advancing 5 ms past 16:00 must fire Tea, and the fixture's log records the posted text.
        m_f->advanceTo(hm(16, 0) + 5);
        QVERIFY(m_f->log.calls.contains(u"Post:Tea - 16:00:00"_s));
    }

    // An end set before the begin becomes the begin; a begin set after the end is left as chosen.
    void displayWindowEndNeverBeforeBegin()
    {
        TnudWizForm& w = open();
        // The display window's fields belong to the Startup message page.
        toTypeAndOn(w, EvStartupMessage);
        // The Begin and End labels follow the box with their fields.
        const QList<QWidget*> window{w.IBTimeLabel, w.IBTimePicker, w.IETimeLabel, w.IETimePicker};
        for (QWidget* field : window)
            QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
        QTest::mouseClick(w.IntervalCheckBox, Qt::LeftButton);
        for (QWidget* field : window)
            QVERIFY2(field->isEnabled(), qPrintable(field->objectName()));

        // The end typed as 18:00 is before the begin's 18:19:56, so it becomes 18:19:56.
        typeInto(w.IETimePicker, u"18:00:00"_s);
        QCOMPARE(w.IETimePicker->time(), QTime(18, 19, 56));
        typeInto(w.IETimePicker, u"19:05:00"_s);
        QCOMPARE(w.IETimePicker->time(), QTime(19, 5));
        // A begin of 20:00 after the 19:05 end is kept, and the end stays at 19:05.
        typeInto(w.IBTimePicker, u"20:00:00"_s);
        QCOMPARE(w.IBTimePicker->time(), QTime(20, 0));
        QCOMPARE(w.IETimePicker->time(), QTime(19, 5));
        // The arrow keys count too.
        w.IETimePicker->setFocus();
        // Down lowers the 19:05 end further below the 20:00 begin, so it is raised to 20:00.
        QTest::keyClick(w.IETimePicker, Qt::Key_Down);
        QCOMPARE(w.IETimePicker->time(), QTime(20, 0));

        QTest::mouseClick(w.IntervalCheckBox, Qt::LeftButton);
        for (QWidget* field : window)
            QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
    }

    void recurrenceFieldsFollowTheirCheckBoxes()
    {
        TnudWizForm& w = open();
        // The recurrence page is one Next after the date page that Time synchronization reaches.
        toTypeAndOn(w, EvTimeSync);
        next(w);
        checkPage(w, TnudWizForm::RecPage);
        const QList<QWidget*> counts{w.wizRecMonthsEdit,  w.wizRecDaysEdit,     w.wizRecHoursEdit,
                                     w.wizRecMinutesEdit, w.wizRecMonthsLabel,  w.wizRecDaysLabel,
                                     w.wizRecHoursLabel,  w.wizRecMinutesLabel, w.UseFinDateCheckBox};
        // Ticking Recurring enables the counts and "Recur till". The finish-date picker also needs
        // "Recur till" itself.
        QTest::mouseClick(w.wizRecCheckBox, Qt::LeftButton);
        for (QWidget* c : counts)
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY(!w.FinDatePicker->isEnabled());
        QTest::mouseClick(w.UseFinDateCheckBox, Qt::LeftButton);
        QVERIFY(w.FinDatePicker->isEnabled());

        // Unticking Recurring greys everything but leaves "Recur till" ticked; ticking it again brings the date back.
        QTest::mouseClick(w.wizRecCheckBox, Qt::LeftButton);
        for (QWidget* c : counts)
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY(!w.FinDatePicker->isEnabled());
        QVERIFY(w.UseFinDateCheckBox->isChecked());
        QTest::mouseClick(w.wizRecCheckBox, Qt::LeftButton);
        QVERIFY(w.FinDatePicker->isEnabled());
        QTest::mouseClick(w.UseFinDateCheckBox, Qt::LeftButton);
        QVERIFY(!w.FinDatePicker->isEnabled());

        // The counts stay within 0-999.
        typeInto(w.wizRecDaysEdit, u"1234"_s);
        QCOMPARE(w.wizRecDaysEdit->value(), 123);
        typeInto(w.wizRecHoursEdit, u"-5"_s);
        QCOMPARE(w.wizRecHoursEdit->value(), 5);
    }

    void nextFiveFollowTheFields()
    {
        // The time is set to 16:00, which is later than the 15:00:00.250 clock, so the event is
        // still to come today.
        TnudWizForm& w = open();
        toTypeAndOn(w, EvTimeSync);
        checkPage(w, TnudWizForm::WhenPage);
        w.wizTimePicker->setTime(QTime(16, 0));
        next(w);
        checkPage(w, TnudWizForm::RecPage);
        const auto shown = [&] {
            QStringList out;
            for (int i = 0; i < w.wizNextList->count(); ++i)
                out << w.wizNextList->item(i)->text();
            return out;
        };
        // A one-off still to come shows itself alone.
        QCOMPARE(shown(), QStringList{u"9 May 2026 16:00:00"_s});
        QTest::mouseClick(w.wizRecCheckBox, Qt::LeftButton);
        w.wizRecDaysEdit->setValue(1);
        QCOMPARE(shown(), (QStringList{u"9 May 2026 16:00:00"_s, u"10 May 2026 16:00:00"_s, u"11 May 2026 16:00:00"_s,
                                       u"12 May 2026 16:00:00"_s, u"13 May 2026 16:00:00"_s}));
        w.wizRecDaysEdit->setValue(0);
        w.wizRecMonthsEdit->setValue(1);
        // With one-month steps from 9 May and a finish date of 1 August, three occurrences remain:
        // May, June and July.
        w.FinDatePicker->setDate(QDate(2026, 8, 1));
        QTest::mouseClick(w.UseFinDateCheckBox, Qt::LeftButton);
        QCOMPARE(shown(), (QStringList{u"9 May 2026 16:00:00"_s, u"9 Jun 2026 16:00:00"_s, u"9 Jul 2026 16:00:00"_s}));
        // Back to the date page and an earlier time: the passed one moves on, as its firing would.
        back(w);
        // 14:00 today has passed, so the first occurrence becomes 9 June, and the 1 August finish
        // date leaves June and July.
        w.wizTimePicker->setTime(QTime(14, 0));
        next(w);
        QCOMPARE(shown(), (QStringList{u"9 Jun 2026 14:00:00"_s, u"9 Jul 2026 14:00:00"_s}));
    }

    // Help shows the wizard's page, and the help window answers while the modal wizard blocks every other window.
    void helpShowsTheWizardPageAndStaysUsable()
    {
        // The viewer is created before the run, so the wizard's Help button has a window to open
        // in.
        HelpViewer help;
        run([&](TnudWizForm& w) {
            QTest::mouseClick(w.wizHelpButton, Qt::LeftButton);
            HelpWindow* window = help.window();
            QVERIFY(window);
            QVERIFY(window->isVisible());
            QCOMPARE(window->currentPage(), HelpViewer::pageFor(11));
            // The click goes to the help window's own native window at the Contents button's
            // centre. This checks that the help window still takes input while the modal wizard is
            // open.
            const QPoint at = window->ContentsButton->mapTo(window, window->ContentsButton->rect().center());
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
            QCOMPARE(window->currentPage(), HelpViewer::contentsPage());
            QVERIFY(w.isVisible());
            QTest::mouseClick(w.wizCalncelButton, Qt::LeftButton);
        });
        // The wizard was cancelled, so the table stays empty.
        QCOMPARE(m_f->table.recordCount(), 0);
    }

    void everyPageFitsItsControls_data()
    {
        QTest::addColumn<int>("extraPoints");
        QTest::newRow("desktop font") << 0;
        QTest::newRow("large font") << 5;
    }

    // Nothing is cut off, whatever the font: every control lies inside its page and every page inside the dialog;
    // the dialog is at least as big as designed.
    void everyPageFitsItsControls()
    {
        // Each row enlarges the desktop font by its number of points; the guard puts the font back
        // even if a check fails.
        QFETCH(int, extraPoints);
        const QFont desktopFont = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(desktopFont); });
        QFont font = desktopFont;
        font.setPointSizeF(font.pointSizeF() + extraPoints);
        QApplication::setFont(font);
        TnudWizForm& w = open();
        // The dialog must be at least the designed 456 by 293 at any font size.
        QVERIFY(w.width() >= 456);
        QVERIFY(w.height() >= 293);
        QCOMPARE(w.pixmap(QWizard::WatermarkPixmap).deviceIndependentSize().toSize(), QSize(118, 226));
        const QRect area = w.rect();
        for (QWidget* b : std::initializer_list<QWidget*>{w.wizHelpButton, w.wizBackButton, w.wizNextButton,
                                                          w.wizCalncelButton, w.currentPage()})
            QVERIFY2(area.contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size())), qPrintable(b->objectName()));
        // The buttons lie below the top edge of the page area.
        QVERIFY(w.wizNextButton->mapTo(&w, QPoint(0, 0)).y() > w.currentPage()->mapTo(&w, QPoint(0, 0)).y());
        for (int page = 0; page < TnudWizForm::kPageCount; ++page) {
            // Each page is reached through a type that shows it, so its controls are laid out as a
            // user would see them.
            reach(w, page);
            QWidget* panel = w.wizPanels[page];
            const QRect inside = panel->rect();
            for (QWidget* child : panel->findChildren<QWidget*>()) {
                // Hidden children are skipped; only visible controls must fit.
                if (!child->isVisible())
                    continue;
                const QRect box(child->mapTo(panel, QPoint(0, 0)), child->size());
                QVERIFY2(inside.contains(box), qPrintable(u"%1 on page %2"_s.arg(child->objectName()).arg(page)));
                if (auto* label = qobject_cast<QLabel*>(child)) {
                    // A wrapping label needs the height it takes at its current width; any other
                    // label needs its full size hint.
                    const QSize needed =
                        label->wordWrap() ? QSize(1, label->heightForWidth(label->width())) : label->sizeHint();
                    QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                             qPrintable(u"label \"%1\" on page %2"_s.arg(label->text()).arg(page)));
                }
            }
        }
    }
};

QTEST_MAIN(TestEventsWizard)
#include "test_events_wizard.moc"
