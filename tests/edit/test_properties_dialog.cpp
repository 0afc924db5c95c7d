// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The event page of the Properties dialog, driven as a user would: clicks and keys on controls found by name.
#include "edit/ev_grid_model.h"
#include "edit/properties_dialog.h"
#include "engine/event_engine.h"
#include "help/help_viewer.h"
#include "help/help_window.h"
#include "tests/edit/edit_fixture.h"

#include "tests/support/fake_dialogs.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {
const QDate kToday(2026, 5, 9);

// Gives back, in the order asked, the names among `names` whose widget is enabled. A name with no
// widget on the form adds "missing:" plus the name, so a misspelt or renamed control fails the
// comparison instead of passing as disabled.
QStringList enabledNames(const TcfgForm& form, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names) {
        auto* w = form.findChild<QWidget*>(name);
        if (!w)
            out << u"missing:"_s + name;
        else if (w->isEnabled())
            out << name;
    }
    // Empty means that every listed control was found and that each one is disabled.
    return out;
}

// The controls that the no-events state disables.
const QStringList kEventControls = {
    u"cfgTypeCombo"_s,        u"cfgShutTypeCombo"_s, u"cfgDatePicker"_s,   u"cfgTimePicker"_s,    u"cfgEvEdit"_s,
    u"cfgInactiveCheckBox"_s, u"cfgRemoveButton"_s,  u"cfgDelCheckBox"_s,  u"cfgRecDBCheckBox"_s, u"ScheduleButton"_s,
    u"cfgCSEdit"_s,           u"cfgCSButton"_s,      u"cfgCSTestButton"_s, u"cfgLateEdit"_s,      u"cfgVolumeSlider"_s,
    u"cfgRepeatEdit"_s,       u"cfgWakeCheckBox"_s};

// Checks the page after the last event is gone. Every event control is disabled, the neutral panel
// is in front, and the type, shutdown type, date, time and name fields are blank. Each parameter
// sheet is disabled, while Add and the grid stay usable so a new event can be made.
void verifyNoEventsState(const TcfgForm& form)
{
    QCOMPARE(enabledNames(form, kEventControls), QStringList());
    QCOMPARE(form.panelInFront(), TcfgForm::NonePanel);
    // Nothing of an event that is gone stays in the fields.
    QCOMPARE(form.cfgTypeCombo->currentText(), QString());
    // The pickers' text is trimmed before comparing, so blank space left in an emptied date or
    // time still counts as empty.
    QCOMPARE(form.cfgShutTypeCombo->currentText(), QString());
    QCOMPARE(form.cfgDatePicker->text().trimmed(), QString());
    QCOMPARE(form.cfgTimePicker->text().trimmed(), QString());
    QCOMPARE(form.cfgEvEdit->text(), QString());
    // The sheets are checked directly because kEventControls does not list them.
    for (QWidget* sheet :
         {form.cfgAppSheet, form.cfgShutSheet, form.cfgMMSheet, form.cfgURLSheet, form.cfgStartupSheet})
        QVERIFY(!sheet->isEnabled());
    // Add and the grid stay enabled; without them the user could not leave the no-events state.
    QVERIFY(form.cfgAddButton->isEnabled());
    QVERIFY(form.EvGrid->isEnabled());
}

// Reads the name column of every model row, top to bottom, so a comparison also checks the sort
// order the grid shows.
QStringList gridNames(const TcfgForm& form)
{
    QStringList out;
    const QAbstractItemModel* model = form.EvGrid->model();
    // An empty model gives an empty list. A new event with no name gives one empty string.
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString();
    return out;
}
} // namespace

// Each private slot is one Qt Test function. A slot ending in "_data" supplies the rows its
// partner reads with QFETCH. Each test builds its own EditFixture, so no state carries over from
// one test to the next.
class TestPropertiesDialog : public QObject
{
    Q_OBJECT

private slots:
    // Checks the dialog frame: four captioned pages with icons, the buttons, the size limits, and
    // how Esc and the close box behave.
    void frame()
    {
        EditFixture e;
        TcfgForm& form = e.open();
        QCOMPARE(form.windowTitle(), u"Properties"_s);
        QTabWidget* pages = form.cfgPageControl;
        QCOMPARE(pages->count(), 4);
        const QStringList captions = {u"Events"_s, u"Parameters"_s, u"Sticker"_s, u"Connection"_s};
        const QStringList names = {u"cfgEventsSheet"_s, u"cfgParamSheet"_s, u"cfgStickerSheet"_s, u"cfgConnectSheet"_s};
        // The order of the tabs matters: captions and object names are compared index by index.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(pages->tabText(i), captions[i]);
            QCOMPARE(pages->widget(i)->objectName(), names[i]);
            QVERIFY(!pages->tabIcon(i).isNull());
            // Asking for a pixmap at device pixel ratio 2.0 checks that each icon also gives an
            // image on a high-density screen.
            QVERIFY(!pages->tabIcon(i).pixmap(QSize(16, 16), 2.0).isNull());
        }
        QCOMPARE(pages->currentIndex(), 0);
        // OK is the default button, so Enter on the dialog presses it.
        QVERIFY(form.cfgOkButton->isDefault());
        QCOMPARE(form.cfgOkButton->text(), u"OK"_s);
        QCOMPARE(form.cfgCancelButton->text(), u"Cancel"_s);
        QCOMPARE(form.cfgHelpButton->text(), u"Help"_s);
        // Fits a 1366 × 768 screen with room for its frame and a panel.
        QVERIFY2(form.width() <= 1300 && form.height() <= 700,
                 qPrintable(u"%1 x %2"_s.arg(form.width()).arg(form.height())));
        // Equal minimum and maximum sizes mean the dialog cannot be resized by its frame.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        // The event page sets the dialog's height: neither Parameters nor Sticker makes all of them taller. The
        // Connection page, with its calendar group, is the one page that may (the dialog still fits, above).
        const int eventsHeight = form.cfgEventsSheet->sizeHint().height();
        // Indexes 1 and 2 are Parameters and Sticker. Connection, at index 3, is left out on
        // purpose, as the comment above says.
        for (int i = 1; i < 3; ++i) {
            QVERIFY2(
                pages->widget(i)->sizeHint().height() <= eventsHeight,
                qPrintable(
                    u"%1: %2 > %3"_s.arg(captions[i]).arg(pages->widget(i)->sizeHint().height()).arg(eventsHeight)));
        }

        // Esc answers nothing; the close box is Cancel.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        // The result stays 0 while the dialog is open. Closing by the close box then reports
        // Rejected, the same result as Cancel.
        QCOMPARE(form.result(), 0);
        form.close();
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    // Checks every caption with its access key, the picture buttons' tooltips and accessible
    // names, the item lists of both combos, and the full Tab chain of the event page.
    void eventPageControls()
    {
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"Tea"_s)});
        struct Caption
        {
            QString name;
            QString text;
        };
        // Each caption is read through the generic "text" property, so labels, check boxes and
        // buttons can be checked in one loop. The "&" marks the access key letter.
        const QList<Caption> captions = {
            {u"cgfEvLabel"_s, u"&Name"_s},
            {u"cfgTypeLabel"_s, u"Ty&pe"_s},
            {u"cfgInactiveCheckBox"_s, u"Inacti&ve"_s},
            {u"cfgDelCheckBox"_s, u"Delete on co&mpletion"_s},
            {u"cfgDateLabel"_s, u"&Date"_s},
            {u"cfgTimeLabel"_s, u"&Time"_s},
            {u"cfgRecDBCheckBox"_s, u"Re&curring"_s},
            {u"cfgAddButton"_s, u"&Add"_s},
            {u"cfgRemoveButton"_s, u"&Remove"_s},
            {u"ScheduleButton"_s, u"&Schedule..."_s},
            {u"IntervalCheckBox"_s, u"Interva&l"_s},
            {u"cfgLateLabel"_s, u"Perform if late b&y at most"_s},
            {u"cfgWakeCheckBox"_s, u"Wa&ke the computer for this event"_s},
        };
        // QVERIFY2 stops with the missing object's name before its property is read.
        for (const Caption& c : captions) {
            QObject* o = form.findChild<QObject*>(c.name);
            QVERIFY2(o, qPrintable(c.name));
            QCOMPARE(o->property("text").toString(), c.text);
        }
        QCOMPARE(form.cfgCSButton->toolTip(), u"Browse"_s);
        QCOMPARE(form.cfgCSTestButton->toolTip(), u"Test"_s);
        QCOMPARE(form.cfgPathButton->toolTip(), u"Browse"_s);
        // The picture buttons have no text: a screen reader names them by their tooltip.
        QCOMPARE(form.cfgCSButton->accessibleName(), u"Browse"_s);
        QCOMPARE(form.cfgCSTestButton->accessibleName(), u"Test"_s);
        QStringList types;
        for (int i = 0; i < form.cfgTypeCombo->count(); ++i)
            types << form.cfgTypeCombo->itemText(i);
        // The list order matters: other tests use the type enum values as indexes into this combo.
        QCOMPARE(types,
                 (QStringList{u"Notification"_s, u"Launch/Open"_s, u"Shutdown"_s, u"Check mailbox"_s,
                              u"Startup message"_s, u"Time synchronization"_s, u"Mail message"_s, u"Open URL"_s}));
        QStringList shutTypes;
        for (int i = 0; i < form.cfgShutTypeCombo->count(); ++i)
            shutTypes << form.cfgShutTypeCombo->itemText(i);
        QCOMPARE(shutTypes, (QStringList{u"Shutdown"_s, u"Logoff"_s, u"Power off"_s, u"Reboot"_s}));
        // The type can only be picked from the list, never typed.
        QVERIFY(!form.cfgTypeCombo->isEditable());
        QVERIFY(form.cfgDatePicker->calendarPopup());
        // With tabChangesFocus off, Tab types a tab character into the mail body instead of
        // leaving it; typedTextIsKeptAndLimited relies on this.
        QVERIFY(!form.MMBodyDBMemo->tabChangesFocus());

        // The tab order of the page as it is laid out: the left column top to bottom (the picture buttons too),
        // then the list and its buttons, then the panel below.
        const QList<QWidget*> order = {
            form.cfgEvEdit,        form.cfgTypeCombo,     form.cfgInactiveCheckBox, form.cfgDelCheckBox,
            form.cfgHostCombo,     form.cfgLateEdit,      form.cfgWakeCheckBox,     form.cfgDatePicker,
            form.cfgTimePicker,    form.cfgRecDBCheckBox, form.ScheduleButton,      form.cfgCSEdit,
            form.cfgCSButton,      form.cfgCSTestButton,  form.cfgVolumeSlider,     form.cfgRepeatEdit,
            form.EvGrid,           form.cfgAddButton,     form.cfgRemoveButton,     form.cfgExportButton,
            form.cfgImportButton,  form.cfgPathEdit,      form.cfgPathButton,       form.cfgParamEdit,
            form.cfgShutTypeCombo, form.MMAddressEdit,    form.MMSubjEdit,          form.MMBodyDBMemo,
            form.cfgURLEdit,       form.IntervalCheckBox, form.IBTimePicker,        form.IETimePicker,
            form.cfgOkButton};
        // Each pair of neighbours in `order` must be linked. On a mismatch the message names the
        // widget and where its Tab stop really goes.
        for (qsizetype i = 1; i < order.size(); ++i) {
            QWidget* next = nextTabStop(order[i - 1]);
            QVERIFY2(next == order[i], qPrintable(order[i - 1]->objectName() + u" -> "_s + next->objectName()));
        }
    }

    // Opened, the focus is in the list of events, also an empty one, with "Add" the next Tab stop.
    void focusStartsOnTheListOrTheName()
    {
        // Runs the same checks once with one "Open URL" event and once with an empty table.
        for (const bool withEvents : {true, false}) {
            EditFixture e;
            TcfgForm& form = withEvents ? e.open({eventOf(u"Tea"_s, EvOpenUrl)}) : e.open();
            // Focus is only meaningful once the window is active, so the test waits for that
            // first.
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QCOMPARE(QApplication::focusWidget(), form.EvGrid);
            QCOMPARE(nextTabStop(form.EvGrid), form.cfgAddButton);
        }
    }

    // Presses Tab from the name field and follows the focus through the whole page, ending at OK.
    void tabWalksThePage()
    {
        EditFixture e;
        EventRecord r = eventOf(u"Tea"_s, EvOpenUrl);
        // The event is made recurring so that "&Schedule..." is enabled and stays in the walk.
        r.setFlag(EvField::EvRec, true);
        TcfgForm& form = e.open({r});
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.cfgEvEdit->setFocus();
        // Only the URL field of the parameter panels is listed: with an "Open URL" event the other
        // panels are disabled, and Tab skips them.
        const QList<QWidget*> expected = {
            form.cfgTypeCombo,     form.cfgInactiveCheckBox, form.cfgDelCheckBox,  form.cfgHostCombo,
            form.cfgLateEdit,      form.cfgWakeCheckBox,     form.cfgDatePicker,   form.cfgTimePicker,
            form.cfgRecDBCheckBox, form.ScheduleButton,      form.cfgCSEdit,       form.cfgCSButton,
            form.cfgCSTestButton,  form.cfgVolumeSlider,     form.cfgRepeatEdit,   form.EvGrid,
            form.cfgAddButton,     form.cfgRemoveButton,     form.cfgExportButton, form.cfgImportButton,
            form.cfgURLEdit,       form.cfgOkButton};
        // The custom sound of an "Open URL" event is disabled, and skipped.
        QList<QWidget*> wanted = expected;
        // The custom sound field must really be disabled here, or dropping the disabled widgets
        // below would hide a change in that rule.
        QVERIFY(!form.cfgCSEdit->isEnabled());
        // Tab skips disabled widgets, so the expected walk holds only the enabled ones.
        wanted.removeIf([](QWidget* w) { return !w->isEnabled(); });
        for (QWidget* next : std::as_const(wanted)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // Focus may land on a child of a compound control, such as the line edit inside a
            // picker, so an ancestor match also counts.
            QVERIFY2(focus == next || next->isAncestorOf(focus),
                     qPrintable(next->objectName() + u" wanted, focus on "_s + focus->objectName()));
        }
    }

    // Each row pairs an access key letter from a caption with the object name of the control it
    // should focus.
    void accessKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("target");
        QTest::newRow("&Name") << int(Qt::Key_N) << u"cfgEvEdit"_s;
        QTest::newRow("Ty&pe") << int(Qt::Key_P) << u"cfgTypeCombo"_s;
        QTest::newRow("&Date") << int(Qt::Key_D) << u"cfgDatePicker"_s;
        QTest::newRow("&Time") << int(Qt::Key_T) << u"cfgTimePicker"_s;
        QTest::newRow("Re&curring") << int(Qt::Key_C) << u"cfgRecDBCheckBox"_s;
        QTest::newRow("Inacti&ve") << int(Qt::Key_V) << u"cfgInactiveCheckBox"_s;
    }
    void accessKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, target);
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"Tea"_s)});
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The focus starts on Add, which no tested key targets, so every row has to move it.
        form.cfgAddButton->setFocus();
        // Qt::Key(key) turns the int stored in the data row back into a key for the click.
        QTest::keyClick(&form, Qt::Key(key), Qt::AltModifier);
        QWidget* focus = QApplication::focusWidget();
        QWidget* expected = form.findChild<QWidget*>(target);
        QVERIFY(focus);
        // An ancestor match covers access keys that focus a child of the target control.
        QVERIFY2(focus == expected || expected->isAncestorOf(focus), qPrintable(focus->objectName()));
    }

    // A dialog opened on an empty table starts in the no-events state with an empty grid.
    void openingWithAnEmptyTable()
    {
        EditFixture e;
        TcfgForm& form = e.open();
        verifyNoEventsState(form);
        QCOMPARE(form.EvGrid->model()->rowCount(), 0);
    }

    // Opens the dialog with the table already positioned on the middle of three events, a
    // recurring Reboot shutdown at a time with seconds.
    void openingShowsTheCurrentEvent()
    {
        EditFixture e;
        EventRecord shut = eventOf(u"Bedtime"_s, EvShutdown, QDate(2026, 6, 1), hm(23, 30, 15));
        shut.setNumber(EvField::EvShutType, ShutReboot);
        shut.setFlag(EvField::EvRec, true);
        // e.f.load and moveTo come before e.build, so the dialog is created on a table whose
        // cursor is already at row 1.
        e.f.load({eventOf(u"Apple"_s), shut, eventOf(u"Zebra"_s)});
        e.f.table.moveTo(1);
        TcfgForm& form = e.build();
        // The dialog opens on the event that was current and does not move the cursor.
        QCOMPARE(e.f.table.position(), 1);
        QCOMPARE(form.cfgEvEdit->text(), u"Bedtime"_s);
        // The type and shutdown type enums double as combo indexes, so their int values are
        // compared with currentIndex.
        QCOMPARE(form.cfgTypeCombo->currentIndex(), int(EvShutdown));
        QCOMPARE(form.cfgShutTypeCombo->currentIndex(), int(ShutReboot));
        QCOMPARE(form.cfgDatePicker->date(), QDate(2026, 6, 1));
        // The seconds (15) must survive into the picker, not only the hours and minutes.
        QCOMPARE(form.cfgTimePicker->time(), QTime(23, 30, 15));
        QCOMPARE(form.panelInFront(), TcfgForm::ShutPanel);
        // The shutdown sheet is enabled and the neutral sheet disabled: only the panel in front is
        // enabled.
        QVERIFY(form.cfgShutSheet->isEnabled());
        QVERIFY(!form.cfgNoneSheet->isEnabled());
        // Schedule is enabled because the event is recurring. The custom sound is off, as for
        // every Shutdown event.
        QVERIFY(form.ScheduleButton->isEnabled());
        QVERIFY(!form.cfgCSEdit->isEnabled());
        QVERIFY(form.cfgTypeCombo->isEnabled());
        // Row 1 of the grid is selected because the events sort by name: Apple, Bedtime, Zebra.
        QVERIFY(form.EvGrid->selectionModel()->isRowSelected(1));
        // Showing the event did not put it into editing.
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
    }

    // Removes the only event, then adds two, checking the defaults of a new event, the state of
    // the controls, and where the grid places each new row.
    void addRemoveAdd()
    {
        EditFixture e;
        // The fixture clock is fixed so the new event's date and time, taken from "now", can be
        // compared exactly.
        e.f.clock.set(kToday, hm(14, 5, 30));
        TcfgForm& form = e.open({eventOf(u"Tea"_s)});
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QTest::mouseClick(form.cfgRemoveButton, Qt::LeftButton);
        QCOMPARE(e.f.table.recordCount(), 0);
        QCOMPARE(e.f.table.recordCount(), 0);
        // Removing the last event leaves the page in the no-events state.
        verifyNoEventsState(form);

        QTest::mouseClick(form.cfgAddButton, Qt::LeftButton);
        QCOMPARE(e.f.table.recordCount(), 1);
        QCOMPARE(e.f.table.recordCount(), 1);
        // Add posts the new record at once; the table is back in Browse, not left in editing.
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        const EventRecord& added = e.f.table.at(0);
        // A new event is a Notification dated and timed at the fixed clock: 14:05:30 on kToday.
        QCOMPARE(added.number(EvField::EvType), int(EvNotification));
        QCOMPARE(added.date(EvField::EvDate), kToday);
        QCOMPARE(added.time(EvField::EvTime), hm(14, 5, 30));
        // The fields show the new event again.
        QCOMPARE(form.cfgTimePicker->time(), QTime(14, 5, 30));
        QVERIFY(!form.cfgTimePicker->text().trimmed().isEmpty());
        QVERIFY(!form.cfgDatePicker->text().trimmed().isEmpty());
        QCOMPARE(form.cfgTypeCombo->currentIndex(), int(EvNotification));
        // The flags are stored as false, not left null.
        for (EvField field : {EvField::EvRec, EvField::EVRecUseFinDate, EvField::EvDelete, EvField::EvInactive}) {
            QVERIFY(!added.isNull(field));
            QVERIFY(!added.flag(field));
        }
        // These text and number fields stay null on a new event, so nothing is stored for them
        // until the user sets one.
        for (EvField field : {EvField::EvName, EvField::EvCS, EvField::EvPath, EvField::EvShutType, EvField::EvRecDays,
                              EvField::EvRecFinDate, EvField::EvMMBody})
            QVERIFY(added.isNull(field));
        // Every event control is usable again, the shutdown list included; only "&Schedule..." waits for
        // "Re&curring".
        QStringList expected = kEventControls;
        expected.removeOne(u"ScheduleButton"_s);
        expected.removeOne(u"cfgShutTypeCombo"_s); // its panel is not in front
        QCOMPARE(enabledNames(form, kEventControls), expected);
        QCOMPARE(form.panelInFront(), TcfgForm::NonePanel);
        QCOMPARE(form.cfgTypeCombo->currentIndex(), 0);
        // After Add the focus goes to the name field, ready for typing.
        QCOMPARE(QApplication::focusWidget(), form.cfgEvEdit);
        // One row with an empty name: the new event is unnamed.
        QCOMPARE(gridNames(form), QStringList{QString()});

        // The user names it; the grid follows as they type, and a second event sorts after it by name.
        QTest::keyClicks(form.cfgEvEdit, u"Walk"_s);
        // e.current() shows the typed name before any post, and the grid shows it too, as the next
        // line checks.
        QCOMPARE(e.current().text(EvField::EvName), u"Walk"_s);
        QCOMPARE(gridNames(form), QStringList{u"Walk"_s});
        QTest::mouseClick(form.cfgAddButton, Qt::LeftButton);
        QCOMPARE(e.f.table.recordCount(), 2);
        // The new event, with its empty name, sorts first; the name typed before was posted by the append.
        QCOMPARE(gridNames(form), (QStringList{QString(), u"Walk"_s}));
        QCOMPARE(e.f.table.position(), 0);
        QVERIFY(form.EvGrid->selectionModel()->isRowSelected(0));
        QCOMPARE(form.cfgEvEdit->text(), QString());
        // The shutdown list disabled with the last event works again for a shutdown.
        pickItem(form.cfgTypeCombo, EvShutdown);
        QVERIFY(form.cfgShutTypeCombo->isEnabled());
    }

    // For each type index, the rows give the panel that should come to the front, whether the time
    // picker and the custom sound controls are enabled, and the field names that a change to that
    // type should clear.
    void choosingAType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("timePicker");
        QTest::addColumn<bool>("customSound");
        QTest::addColumn<QStringList>("emptied");
        QTest::newRow("Notification") << 0 << int(TcfgForm::NonePanel) << true << true << QStringList();
        QTest::newRow("Launch/Open") << 1 << int(TcfgForm::AppPanel) << true << false
                                     << QStringList{u"EvPath"_s, u"EvParam"_s};
        QTest::newRow("Shutdown") << 2 << int(TcfgForm::ShutPanel) << true << false << QStringList();
        QTest::newRow("Check mailbox") << 3 << int(TcfgForm::NonePanel) << true << true << QStringList();
        QTest::newRow("Startup message") << 4 << int(TcfgForm::StartupPanel) << false << true << QStringList();
        QTest::newRow("Time synchronization") << 5 << int(TcfgForm::NonePanel) << true << false << QStringList();
        QTest::newRow("Mail message") << 6 << int(TcfgForm::MMPanel) << true << false
                                      << QStringList{u"EvMMAddress"_s, u"EvMMSubj"_s};
        QTest::newRow("Open URL") << 7 << int(TcfgForm::URLPanel) << true << false << QStringList{u"EvURL"_s};
    }
    // Starts from an event of another type with every text field filled, picks the type, and
    // checks the panels, the enabled controls and which fields were cleared before and after the
    // edit is committed.
    void choosingAType()
    {
        QFETCH(int, type);
        QFETCH(int, panel);
        QFETCH(bool, timePicker);
        QFETCH(bool, customSound);
        QFETCH(QStringList, emptied);
        EditFixture e;
        // An event of another type whose every text field is filled.
        EventRecord full = eventOf(u"Full"_s, type == EvCheckMail ? EvTimeSync : EvCheckMail);
        for (EvField field : {EvField::EvPath, EvField::EvParam, EvField::EvURL, EvField::EvMMAddress,
                              EvField::EvMMSubj, EvField::EvCS, EvField::EvMMBody})
            full.setText(field, u"x"_s + QString::number(int(field)));
        // Power off is chosen so that a reset to Shutdown, when the Shutdown type is picked, can
        // be seen.
        full.setNumber(EvField::EvShutType, ShutPowerOff);
        TcfgForm& form = e.open({full});

        pickItem(form.cfgTypeCombo, type);
        QCOMPARE(form.cfgTypeCombo->currentIndex(), type);
        const EventRecord& r = e.current();
        QCOMPARE(r.number(EvField::EvType), type);
        // Not posted: the change waits in the event being edited.
        QCOMPARE(e.f.table.state(), EvTable::State::Edit);
        QCOMPARE(int(form.panelInFront()), panel);
        QVERIFY(form.cfgParamPanels->currentWidget()->isEnabled());
        // The panel number is also the page index in cfgParamPanels, and exactly that page is
        // enabled.
        for (int i = 0; i < TcfgForm::PanelCount; ++i)
            QCOMPARE(form.cfgParamPanels->widget(i)->isEnabled(), i == panel);
        // Only a Startup message disables the time picker.
        QCOMPARE(form.cfgTimePicker->isEnabled(), timePicker);
        QCOMPARE(form.cfgCSEdit->isEnabled(), customSound);
        QCOMPARE(form.cfgCSButton->isEnabled(), customSound);
        QCOMPARE(form.cfgCSTestButton->isEnabled(), customSound);
        QCOMPARE(form.cfgVolumeSlider->isEnabled(), customSound);
        // The repeat count is enabled only for a Notification.
        QCOMPARE(form.cfgRepeatEdit->isEnabled(), type == EvNotification);
        for (EvField field : {EvField::EvPath, EvField::EvParam, EvField::EvURL, EvField::EvMMAddress,
                              EvField::EvMMSubj, EvField::EvCS, EvField::EvMMBody}) {
            // `emptied` lists field names, so each field's name is looked up to match it against
            // the row.
            const QString name = EventFields::info(field).name.toString();
            QCOMPARE(r.text(field).isEmpty(), emptied.contains(name));
        }
        // Picking Shutdown resets the shutdown type to Shutdown. Any other type keeps the Power
        // off set above.
        QCOMPARE(r.number(EvField::EvShutType), type == EvShutdown ? int(ShutShutdown) : int(ShutPowerOff));
        if (type == EvShutdown)
            QCOMPARE(form.cfgShutTypeCombo->currentIndex(), int(ShutShutdown));
        // The emptied fields show empty at once.
        if (type == EvLaunch)
            QCOMPARE(form.cfgPathEdit->text(), QString());
        if (type == EvMailMessage) {
            QCOMPARE(form.MMAddressEdit->text(), QString());
            // The mail body keeps "x21", the text set above for EvMMBody, whose field number is
            // 21: a change to Mail message clears the address and subject but not the body.
            QCOMPARE(form.MMBodyDBMemo->toPlainText(), u"x21"_s);
        }

        // The next move commits it.
        e.f.table.first();
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        QCOMPARE(e.f.table.at(0).number(EvField::EvType), type);
    }

    // The time picker follows the type: it is disabled for a Startup message, whether the type is
    // picked in the combo or comes with the event shown after a click in the grid.
    void timePickerFollowsStartupMessages()
    {
        EditFixture e;
        // The names set the grid order: "A hello" is row 0 and "B tea" row 1.
        TcfgForm& form = e.open({eventOf(u"A hello"_s, EvStartupMessage), eventOf(u"B tea"_s, EvLaunch)});
        QVERIFY(!form.cfgTimePicker->isEnabled());
        pickItem(form.cfgTypeCombo, EvNotification);
        QVERIFY(form.cfgTimePicker->isEnabled());
        pickItem(form.cfgTypeCombo, EvStartupMessage);
        QVERIFY(!form.cfgTimePicker->isEnabled());
        clickRow(form.EvGrid, 1);
        QCOMPARE(e.f.table.position(), 1);
        // Row 1 is a Launch event, so the time picker comes back and the app panel moves to the
        // front.
        QVERIFY(form.cfgTimePicker->isEnabled());
        QCOMPARE(form.panelInFront(), TcfgForm::AppPanel);
        clickRow(form.EvGrid, 0);
        QVERIFY(!form.cfgTimePicker->isEnabled());
        // The type chosen before the move was committed by it.
        QCOMPARE(e.f.table.at(0).number(EvField::EvType), int(EvStartupMessage));
    }

    // The interval check box and its begin and end pickers show each Startup message's own values,
    // and ticking the box posts at once.
    void startupMessagesShowTheirOwnInterval()
    {
        EditFixture e;
        EventRecord morning = eventOf(u"Morning"_s, EvStartupMessage);
        morning.setFlag(EvField::EvInterval, true);
        morning.setTime(EvField::EvIntBTime, hm(7, 0));
        morning.setTime(EvField::EvIntETime, hm(9, 30));
        EventRecord noon = eventOf(u"Noon"_s, EvStartupMessage);
        noon.setTime(EvField::EvIntBTime, hm(12, 0));
        noon.setTime(EvField::EvIntETime, hm(13, 0));
        TcfgForm& form = e.open({morning, noon});
        // The morning event comes first and has its interval on, so the pickers show its 7:00 to
        // 9:30 window and are enabled.
        QVERIFY(form.IntervalCheckBox->isChecked());
        QCOMPARE(form.IBTimePicker->time(), QTime(7, 0));
        QCOMPARE(form.IETimePicker->time(), QTime(9, 30));
        QVERIFY(form.IBTimePicker->isEnabled());
        clickRow(form.EvGrid, 1);
        // Noon's times are shown even though its interval is off; only the enabled state of the
        // pickers follows the box.
        QVERIFY(!form.IntervalCheckBox->isChecked());
        QCOMPARE(form.IBTimePicker->time(), QTime(12, 0));
        QCOMPARE(form.IETimePicker->time(), QTime(13, 0));
        // The Begin and End labels grey with their fields.
        const QList<QWidget*> window{form.IBLabel, form.IBTimePicker, form.IELabel, form.IETimePicker};
        for (QWidget* w : window)
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));

        // Ticking the interval box posts at once: the table is back in Browse with Noon's flag
        // set.
        QTest::mouseClick(form.IntervalCheckBox, Qt::LeftButton);
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        QVERIFY(e.f.find(u"Noon"_s)->flag(EvField::EvInterval));
        for (QWidget* w : window)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        // Nothing else of the event was touched by showing or ticking.
        QCOMPARE(e.f.find(u"Noon"_s)->time(EvField::EvIntBTime), hm(12, 0));
        QCOMPARE(e.f.find(u"Morning"_s)->time(EvField::EvIntETime), hm(9, 30));
    }

    // Picking the type an event already has is no change of type, so its path and parameters stay.
    void pickingTheSameTypeAgainKeepsItsFields()
    {
        EditFixture e;
        EventRecord launch = eventOf(u"Editor"_s, EvLaunch);
        launch.setText(EvField::EvPath, u"/usr/bin/editor"_s);
        launch.setText(EvField::EvParam, u"--new"_s);
        TcfgForm& form = e.open({launch});
        pickItem(form.cfgTypeCombo, EvLaunch);
        QCOMPARE(e.current().text(EvField::EvPath), u"/usr/bin/editor"_s);
        QCOMPARE(e.current().text(EvField::EvParam), u"--new"_s);
        QCOMPARE(form.cfgPathEdit->text(), u"/usr/bin/editor"_s);
        // Another type and back empties them, as a change of type does.
        pickItem(form.cfgTypeCombo, EvOpenUrl);
        pickItem(form.cfgTypeCombo, EvLaunch);
        QCOMPARE(e.current().text(EvField::EvPath), QString());
    }

    // Types "10" into the interval end's hour, one digit at a time, then leaves with Tab.
    void intervalEndTypedDigitByDigit()
    {
        // Where the time shows a one-digit hour, the first digit of "10" is a time of its own (1 o'clock): the end
        // must not be pulled to the begin before the user has finished typing it.
        EditFixture e;
        EventRecord r = eventOf(u"Hello"_s, EvStartupMessage);
        r.setFlag(EvField::EvInterval, true);
        r.setTime(EvField::EvIntBTime, hm(9, 0));
        r.setTime(EvField::EvIntETime, hm(9, 30));
        TcfgForm& form = e.open({r});
        // A one-digit hour format makes "1", the first digit typed, a complete time, 1:30, before
        // the 9:00 begin.
        form.IETimePicker->setDisplayFormat(u"h:mm:ss"_s);
        form.IETimePicker->setFocus();
        // With the hour section selected, the typed digits replace the hour and keep the 30
        // minutes.
        form.IETimePicker->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(form.IETimePicker, u"10"_s);
        QTest::keyClick(form.IETimePicker, Qt::Key_Tab);
        // Only after Tab is the value final: 10:30, which is after the begin, so it is kept and
        // posted.
        QCOMPARE(form.IETimePicker->time(), QTime(10, 30));
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        QCOMPARE(e.f.table.at(0).time(EvField::EvIntETime), hm(10, 30));
    }

    // An interval end set before the begin is pulled to the begin, but a begin moved past the end
    // is left as chosen.
    void intervalEndNeverBeforeBegin()
    {
        EditFixture e;
        EventRecord r = eventOf(u"Hello"_s, EvStartupMessage);
        r.setFlag(EvField::EvInterval, true);
        r.setTime(EvField::EvIntBTime, hm(10, 0));
        r.setTime(EvField::EvIntETime, hm(12, 0));
        TcfgForm& form = e.open({r});

        // The end set earlier than the begin moves to the begin.
        form.IETimePicker->setFocus();
        // 9:00 is before the 10:00 begin, so the end becomes 10:00 and that value is posted at
        // once.
        form.IETimePicker->setTime(QTime(9, 0));
        QCOMPARE(form.IETimePicker->time(), QTime(10, 0));
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        QCOMPARE(e.f.table.at(0).time(EvField::EvIntETime), hm(10, 0));

        // A begin moved past the end is stored as chosen, and the end stays.
        form.IBTimePicker->setTime(QTime(11, 0));
        QCOMPARE(e.f.table.at(0).time(EvField::EvIntBTime), hm(11, 0));
        QCOMPARE(e.f.table.at(0).time(EvField::EvIntETime), hm(10, 0));
        QCOMPARE(form.IETimePicker->time(), QTime(10, 0));
    }

    // The shutdown type, the date and the time post as soon as they change, and a new date
    // re-sorts the grid at once.
    void dateTimeAndShutdownTypePostAtOnce()
    {
        EditFixture e;
        TcfgForm& form = e.open(
            {eventOf(u"A"_s, EvShutdown, QDate(2026, 5, 20)), eventOf(u"B"_s, EvNotification, QDate(2026, 5, 15))});
        // Clicks 5 pixels into the Date title. Date order is stored as "ADateIndex", so B (May 15)
        // sorts before A (May 20).
        QTest::mouseClick(form.EvGrid->titleRow()->viewport(), Qt::LeftButton, {},
                          QPoint(form.EvGrid->titleRow()->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(e.f.settings.Index, u"ADateIndex"_s);
        QCOMPARE(gridNames(form), (QStringList{u"B"_s, u"A"_s}));
        // In date order, row 1 is A, the shutdown event.
        clickRow(form.EvGrid, 1);
        QCOMPARE(e.current().text(EvField::EvName), u"A"_s);

        // A new shutdown type is posted at once, leaving the table in Browse.
        pickItem(form.cfgShutTypeCombo, ShutLogoff);
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        QCOMPARE(e.f.find(u"A"_s)->number(EvField::EvShutType), int(ShutLogoff));

        // A date typed into the picker moves the event to its place at once, and the grid follows it.
        form.cfgDatePicker->setFocus();
        // May 10 is before B's May 15, so A moves to row 0, and the cursor and the selection go
        // with it.
        form.cfgDatePicker->setDate(QDate(2026, 5, 10));
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        QCOMPARE(e.f.find(u"A"_s)->date(EvField::EvDate), QDate(2026, 5, 10));
        QCOMPARE(gridNames(form), (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(e.f.table.position(), 0);
        QVERIFY(form.EvGrid->selectionModel()->isRowSelected(0));

        form.cfgTimePicker->setTime(QTime(6, 45, 10));
        QCOMPARE(e.f.find(u"A"_s)->time(EvField::EvTime), hm(6, 45, 10));
        // The time column pads each part to two digits and keeps the seconds.
        QCOMPARE(form.EvGrid->model()->index(0, EvGridModel::TimeColumn).data().toString(), u"06:45:10"_s);
    }

    // Checks that typed text is limited to the field width where the field has one, and that
    // everything typed is stored when the user moves to another event.
    void typedTextIsKeptAndLimited()
    {
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"A"_s, EvMailMessage), eventOf(u"B"_s)});
        form.cfgEvEdit->setFocus();
        // Selecting all makes the typed text replace the name "A".
        form.cfgEvEdit->selectAll();
        // 300 characters are typed; the stored name is cut to kTextWidth, and the lookup below by
        // 256 'n's shows that this is 256.
        QTest::keyClicks(form.cfgEvEdit, QString(300, u'n'));
        QCOMPARE(e.current().text(EvField::EvName).size(), EventFields::kTextWidth);
        QTest::keyClicks(form.MMSubjEdit, QString(300, u's'));
        // The subject edit applies the same limit itself.
        QCOMPARE(form.MMSubjEdit->text().size(), EventFields::kTextWidth);
        // The memo has no limit, and Tab types a tab into it.
        form.MMBodyDBMemo->setFocus();
        QTest::keyClicks(form.MMBodyDBMemo, QString(1000, u'b'));
        QTest::keyClick(form.MMBodyDBMemo, Qt::Key_Tab);
        QTest::keyClick(form.MMBodyDBMemo, Qt::Key_Return);
        QTest::keyClicks(form.MMBodyDBMemo, u"end"_s);
        QCOMPARE(QApplication::focusWidget(), form.MMBodyDBMemo);
        // Return is stored as "\r\n" after the tab, so the body is 1000 + 1 + 2 + 3 = 1006
        // characters long.
        QCOMPARE(e.current().text(EvField::EvMMBody), QString(1000, u'b') + u"\t\r\nend"_s);
        QTest::mouseClick(form.cfgDelCheckBox, Qt::LeftButton);
        QVERIFY(e.current().flag(EvField::EvDelete));
        // Unlike the interval box, the Delete box does not post; the table stays in Edit.
        QCOMPARE(e.f.table.state(), EvTable::State::Edit);
        form.cfgLateEdit->setValue(15);
        QCOMPARE(e.current().number(EvField::EvLate), 15);
        form.cfgRepeatEdit->setValue(2);
        QCOMPARE(e.current().number(EvField::EvRepeatMin), 2);
        QTest::mouseClick(form.cfgWakeCheckBox, Qt::LeftButton);
        QVERIFY(e.current().flag(EvField::EvWake));

        // Nothing typed is lost when the user moves to another event.
        clickRow(form.EvGrid, 1);
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        const EventRecord* a = e.f.find(QString(256, u'n'));
        QVERIFY(a);
        QCOMPARE(a->text(EvField::EvMMSubj), QString(256, u's'));
        QCOMPARE(a->text(EvField::EvMMBody).size(), 1000 + 6);
        QVERIFY(a->flag(EvField::EvDelete));
        QCOMPARE(a->number(EvField::EvLate), 15);
        QCOMPARE(a->number(EvField::EvRepeatMin), 2);
        QVERIFY(a->flag(EvField::EvWake));
        QCOMPARE(form.cfgEvEdit->text(), u"B"_s);
        QVERIFY(!form.cfgDelCheckBox->isChecked());
        // B's late and repeat values are null, and they show as 0 without writing 0 into the
        // record.
        QCOMPARE(form.cfgLateEdit->value(), 0);
        QVERIFY(e.f.find(u"B"_s)->isNull(EvField::EvLate));
        QCOMPARE(form.cfgRepeatEdit->value(), 0);
        QVERIFY(e.f.find(u"B"_s)->isNull(EvField::EvRepeatMin));
        QVERIFY(!form.cfgWakeCheckBox->isChecked());
    }

    // Once no service manager takes a wake-up timer, the box says why and cannot be ticked, also for an event
    // added afterwards; what an event holds is still shown.
    void wakeBoxFollowsTheRefusal()
    {
        EditFixture e;
        EventRecord waking = eventOf(u"Tea"_s);
        waking.setFlag(EvField::EvWake, true);
        TcfgForm& form = e.open({waking});
        QVERIFY(form.cfgWakeCheckBox->isEnabled());
        // The refusal's message becomes the box's tooltip.
        e.wakeTimers.refuse(u"Interactive authentication required."_s);
        QVERIFY(!form.cfgWakeCheckBox->isEnabled());
        // The box is disabled but still shows the event's stored wake flag.
        QVERIFY(form.cfgWakeCheckBox->isChecked());
        QCOMPARE(form.cfgWakeCheckBox->toolTip(), u"Interactive authentication required."_s);
        QTest::mouseClick(form.cfgAddButton, Qt::LeftButton);
        // Other controls of a new event are enabled again; only the wake box stays disabled, and
        // it is unticked for the new event.
        QVERIFY(form.cfgDelCheckBox->isEnabled());
        QVERIFY(!form.cfgWakeCheckBox->isEnabled());
        QVERIFY(!form.cfgWakeCheckBox->isChecked());
    }

    // "&Schedule..." is enabled exactly while the recurring box is ticked, whether the box is set
    // by the event shown or clicked by the user.
    void recurringEnablesSchedule()
    {
        EditFixture e;
        EventRecord daily = eventOf(u"Daily"_s);
        daily.setFlag(EvField::EvRec, true);
        TcfgForm& form = e.open({daily, eventOf(u"Once"_s)});
        QVERIFY(form.cfgRecDBCheckBox->isChecked());
        QVERIFY(form.ScheduleButton->isEnabled());
        clickRow(form.EvGrid, 1);
        // "Once" is not recurring, so Schedule is disabled for it.
        QVERIFY(!form.ScheduleButton->isEnabled());
        QTest::mouseClick(form.cfgRecDBCheckBox, Qt::LeftButton);
        QVERIFY(form.ScheduleButton->isEnabled());
        QVERIFY(e.current().flag(EvField::EvRec));
        // The grid shows the pending change at once: the row is now underlined.
        QVERIFY(form.EvGrid->model()->index(1, 0).data(Qt::FontRole).value<QFont>().underline());
        QTest::mouseClick(form.cfgRecDBCheckBox, Qt::LeftButton);
        // Unticking the box disables Schedule again.
        QVERIFY(!form.ScheduleButton->isEnabled());
    }

    // Covers the sound file browser, the Test button with the volume slider, and the program path
    // browser.
    void browseAndTest()
    {
        EditFixture e;
        EventRecord r = eventOf(u"Kettle"_s);
        r.setText(EvField::EvCS, u"/sounds/old.wav"_s);
        TcfgForm& form = e.open({r});

        // A nullopt answer makes the fake file dialog act as cancelled.
        FakeOpenFileDialog::setNextAnswer(std::nullopt);
        QTest::mouseClick(form.cfgCSButton, Qt::LeftButton);
        QCOMPARE(FakeOpenFileDialog::lastFilter(), u"Sound files (*.wav)"_s);
        // The dialog opens with an empty file name, not with the current sound.
        QCOMPARE(FakeOpenFileDialog::lastFileName(), QString());
        // Cancelling leaves the stored sound as it was and starts no edit.
        QCOMPARE(e.current().text(EvField::EvCS), u"/sounds/old.wav"_s);
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);

        FakeOpenFileDialog::setNextAnswer(u"/sounds/new.wav"_s);
        QTest::mouseClick(form.cfgCSButton, Qt::LeftButton);
        // A file picked in the dialog is posted at once and shown in the edit.
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        QCOMPARE(e.f.table.at(0).text(EvField::EvCS), u"/sounds/new.wav"_s);
        QCOMPARE(form.cfgCSEdit->text(), u"/sounds/new.wav"_s);
        // The next browse starts from an empty name again.
        FakeOpenFileDialog::setNextAnswer(std::nullopt);
        QTest::mouseClick(form.cfgCSButton, Qt::LeftButton);
        QCOMPARE(FakeOpenFileDialog::lastFileName(), QString());

        // The test plays what the edit holds now, once, while the program goes on, at the volume the slider
        // holds now.
        QCOMPARE(form.cfgVolumeSlider->value(), 100); // an empty volume is full volume
        QCOMPARE(form.cfgVolumeValue->text(), u"100 %"_s);
        // Replaces the sound path by typing only, with no browse: Test must use the text in the
        // edit, not the stored value.
        form.cfgCSEdit->setFocus();
        form.cfgCSEdit->selectAll();
        QTest::keyClicks(form.cfgCSEdit, u"/sounds/typed.wav"_s);
        QTest::mouseClick(form.cfgCSTestButton, Qt::LeftButton);
        form.cfgVolumeSlider->setFocus();
        // Seven page steps from 100 end at 30, so each page step is 10.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(form.cfgVolumeSlider, Qt::Key_PageDown);
        QCOMPARE(e.current().number(EvField::EvVolume), 30);
        QCOMPARE(form.cfgVolumeValue->text(), u"30 %"_s);
        QTest::mouseClick(form.cfgCSTestButton, Qt::LeftButton);
        // One log entry for each Test click: the first sound is logged as cut off, the second as
        // playing at 30%.
        QCOMPARE(e.soundOutput.log(), (QStringList{u"FileAndGoOn /sounds/typed.wav cut off"_s,
                                                   u"FileAndGoOn /sounds/typed.wav playing at 30%"_s}));
        form.cfgCSEdit->selectAll();
        QTest::keyClick(form.cfgCSEdit, Qt::Key_Backspace);
        QTest::mouseClick(form.cfgCSTestButton, Qt::LeftButton);
        // Still two entries: Test with an empty name plays nothing.
        QCOMPARE(e.soundOutput.entries().size(), 2); // an empty name plays nothing
        // Back at full volume, the field is empty again, as before events had a volume.
        QTest::keyClick(form.cfgVolumeSlider, Qt::Key_End);
        QVERIFY(e.current().isNull(EvField::EvVolume));

        // Changing to Launch clears the path, which is why the cancelled browse below leaves it
        // empty.
        pickItem(form.cfgTypeCombo, EvLaunch);
        FakeOpenFileDialog::setNextAnswer(std::nullopt);
        QTest::mouseClick(form.cfgPathButton, Qt::LeftButton);
        QCOMPARE(FakeOpenFileDialog::lastFilter(), u"All files (*)"_s);
        QCOMPARE(e.current().text(EvField::EvPath), QString());
        FakeOpenFileDialog::setNextAnswer(u"/usr/bin/editor"_s);
        QTest::mouseClick(form.cfgPathButton, Qt::LeftButton);
        // The picked program is posted at once, and the type change to Launch is committed with
        // it.
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        QCOMPARE(e.f.table.at(0).text(EvField::EvPath), u"/usr/bin/editor"_s);
        QCOMPARE(e.f.table.at(0).number(EvField::EvType), int(EvLaunch));
        QCOMPARE(form.cfgPathEdit->text(), u"/usr/bin/editor"_s);
    }

    // Clicking a column title sorts by that column; a second click on the same title reverses the
    // order. The stored index name and the sort markers follow, and the current event keeps its
    // place as current.
    void sortingByTitles()
    {
        EditFixture e;
        // Type 0 is Notification. Each event's date and time is chosen so that name, date and time
        // order all differ.
        TcfgForm& form =
            e.open({eventOf(u"b"_s, 0, QDate(2026, 5, 12), hm(8, 0)), eventOf(u"A"_s, 0, QDate(2026, 5, 11), hm(9, 0)),
                    eventOf(u"a"_s, 0, QDate(2026, 5, 13), hm(7, 0))});
        EvGridHeader* header = form.EvGrid->titleRow();
        // Reads the sort marker of each of the three columns.
        const auto markers = [&] {
            return QList<SortMarker>{header->markerOf(0), header->markerOf(1), header->markerOf(2)};
        };
        // The grid opens sorted by name ascending, which the name column's Down marker shows.
        QCOMPARE(markers(), (QList<SortMarker>{SortMarker::Down, SortMarker::None, SortMarker::None}));
        clickRow(form.EvGrid, 1);
        // The id is kept so the same event can be found again after each re-sort.
        const quint64 chosen = e.current().id();

        // Clicking the column already sorted reverses it: descending, "DNameIndex", with an Up
        // marker.
        clickTitle(header, EvGridModel::NameColumn);
        QCOMPARE(e.f.settings.Index, u"DNameIndex"_s);
        QCOMPARE(e.f.table.orderName(), u"DNameIndex"_s);
        QCOMPARE(markers(), (QList<SortMarker>{SortMarker::Up, SortMarker::None, SortMarker::None}));
        // The current event stays current, and selected, in its new place.
        QCOMPARE(e.current().id(), chosen);
        QVERIFY(form.EvGrid->selectionModel()->isRowSelected(e.f.table.position()));
        const QStringList descending = gridNames(form);
        clickTitle(header, EvGridModel::NameColumn);
        QCOMPARE(e.f.settings.Index, u"ANameIndex"_s);
        QCOMPARE(markers(), (QList<SortMarker>{SortMarker::Down, SortMarker::None, SortMarker::None}));
        QStringList ascending = gridNames(form);
        // The ascending order, reversed, must equal the descending order.
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(ascending, descending);

        clickTitle(header, EvGridModel::DateColumn);
        QCOMPARE(e.f.settings.Index, u"ADateIndex"_s);
        QCOMPARE(markers(), (QList<SortMarker>{SortMarker::None, SortMarker::Down, SortMarker::None}));
        // By date ascending: A on the 11th, b on the 12th, a on the 13th.
        QCOMPARE(gridNames(form), (QStringList{u"A"_s, u"b"_s, u"a"_s}));
        // A title not yet sorted starts ascending.
        clickTitle(header, EvGridModel::TimeColumn);
        QCOMPARE(e.f.settings.Index, u"ATimeIndex"_s);
        // By time ascending: a at 7:00, b at 8:00, A at 9:00.
        QCOMPARE(gridNames(form), (QStringList{u"a"_s, u"b"_s, u"A"_s}));
        // A second click on Time makes it descending, shown by the Up marker.
        clickTitle(header, EvGridModel::TimeColumn);
        QCOMPARE(e.f.settings.Index, u"DTimeIndex"_s);
        QCOMPARE(markers(), (QList<SortMarker>{SortMarker::None, SortMarker::None, SortMarker::Up}));
        QCOMPARE(gridNames(form), (QStringList{u"A"_s, u"b"_s, u"a"_s}));
        QCOMPARE(e.current().id(), chosen);
    }

    // Compares pixels in the marker area at the right end of each title to check that only the
    // sorted column draws a marker and that it turns with the direction.
    void titleMarkerIsDrawnOnTheActiveColumnOnly()
    {
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"A"_s)});
        EvGridHeader* header = form.EvGrid->titleRow();
        const QImage before = header->grab().toImage();
        // Crops a strip of markerRoom width at the right end of the section, over the full height
        // of the header.
        const auto markerArea = [&](const QImage& image, int section) {
            const int right = header->sectionViewportPosition(section) + header->sectionSize(section);
            return image.copy(QRect(right - header->markerRoom(), 0, header->markerRoom() - 2, image.height()));
        };
        const QImage nameMarker = markerArea(before, 0);
        const QImage dateMarker = markerArea(before, 1);
        // The click reverses the name sort, so the name marker is drawn the other way.
        clickTitle(header, EvGridModel::NameColumn);
        QImage now = header->grab().toImage();
        // The name column's marker turned round; the date column has none.
        QVERIFY(markerArea(now, 0) != nameMarker);
        QCOMPARE(markerArea(now, 1), dateMarker);
        clickTitle(header, EvGridModel::DateColumn);
        now = header->grab().toImage();
        QVERIFY(markerArea(now, 1) != dateMarker);
        // Without its marker the name column looks like the time column, which never had one.
        QCOMPARE(markerArea(now, 0), markerArea(now, 2));
    }

    // Each row sets some of the three flags, and each flag has its own style in the grid.
    void rowStyles_data()
    {
        QTest::addColumn<bool>("inactive");
        QTest::addColumn<bool>("recurring");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("plain") << false << false << false;
        QTest::newRow("inactive") << true << false << false;
        QTest::newRow("recurring") << false << true << false;
        QTest::newRow("delete on completion") << false << false << true;
        QTest::newRow("all three") << true << true << true;
    }
    // Checks that recurring is underlined, delete on completion struck out and inactive greyed, in
    // every column of the row.
    void rowStyles()
    {
        QFETCH(bool, inactive);
        QFETCH(bool, recurring);
        QFETCH(bool, deleted);
        EditFixture e;
        EventRecord r = eventOf(u"Styled"_s);
        r.setFlag(EvField::EvInactive, inactive);
        r.setFlag(EvField::EvRec, recurring);
        r.setFlag(EvField::EvDelete, deleted);
        TcfgForm& form = e.open({r, eventOf(u"Plain"_s)});
        const QAbstractItemModel* model = form.EvGrid->model();
        // The expected colours come from the application palette.
        const QPalette palette = QGuiApplication::palette();
        for (int column = 0; column < 3; ++column) {
            const QModelIndex cell = model->index(1, column); // "Styled" sorts after "Plain"
            const QFont font = cell.data(Qt::FontRole).value<QFont>();
            QCOMPARE(font.underline(), recurring);
            QCOMPARE(font.strikeOut(), deleted);
            const QColor colour = cell.data(Qt::ForegroundRole).value<QBrush>().color();
            // An inactive event uses the disabled text colour; any other uses the normal window
            // text colour.
            QCOMPARE(colour, inactive ? palette.color(QPalette::Disabled, QPalette::Text)
                                      : palette.color(QPalette::Active, QPalette::WindowText));
        }
        // The selection keeps its colours, and stays visible when the grid loses the focus.
        const QPalette grid = form.EvGrid->palette();
        // The inactive and active highlight colours match, so the selected row looks the same
        // whether or not the grid has focus.
        QCOMPARE(grid.color(QPalette::Inactive, QPalette::Highlight),
                 grid.color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(grid.color(QPalette::Inactive, QPalette::HighlightedText),
                 grid.color(QPalette::Active, QPalette::HighlightedText));
    }

    // The grid cannot edit cells, selects whole rows, sizes its columns to its own width, ignores
    // delete keys, and moves the current event on arrow keys.
    void gridIsReadOnlyAndFillsItsWidth()
    {
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"Tea"_s), eventOf(u"Walk"_s)});
        EvGridView* grid = form.EvGrid;
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(grid->showGrid());
        QCOMPARE(grid->titleRow()->sectionResizeMode(0), QHeaderView::Interactive);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), u"Name"_s);
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), u"Date"_s);
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), u"Time"_s);
        // The date shows in the system locale's short format. "Tea" carries the default date and
        // time that eventOf gives.
        QCOMPARE(grid->model()->index(0, 1).data().toString(),
                 QLocale::system().toString(QDate(2026, 5, 10), QLocale::ShortFormat));
        QCOMPARE(grid->model()->index(0, 2).data().toString(), u"09:00:00"_s);
        const int columns = grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2);
        // The three columns together fill the grid's width less a fixed margin.
        QCOMPARE(columns, grid->width() - 16 - 7);
        QVERIFY(grid->columnWidth(1) >= 50);
        // No key deletes an event.
        grid->setFocus();
        // Neither Delete nor Backspace removes an event from the grid.
        QTest::keyClick(grid, Qt::Key_Delete);
        QTest::keyClick(grid, Qt::Key_Backspace);
        QCOMPARE(e.f.table.recordCount(), 2);
        // Keys move the current event like clicks.
        QTest::keyClick(grid, Qt::Key_Down);
        // Processing pending events lets the move reach the table and the page before they are
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(e.current().text(EvField::EvName), u"Walk"_s);
        QCOMPARE(form.cfgEvEdit->text(), u"Walk"_s);
    }

    // The event engine fires and deletes an event while the user is editing it on the open page.
    // The page then shows the event that becomes current, and falls back to the no-events state
    // once the last event is gone.
    void engineFiringWhileOpen()
    {
        EditFixture e;
        EventRecord tea = eventOf(u"Tea"_s, EvNotification, kToday, hm(16, 0));
        // Tea is set to delete on completion, so firing removes it.
        tea.setFlag(EvField::EvDelete, true);
        EventRecord walk = eventOf(u"Walk"_s, EvLaunch, kToday, hm(18, 0));
        TcfgForm& form = e.open({tea, walk});
        // Arming the engine sets the alarm for Tea at 16:00.
        e.f.engine->ArmNextEvent();
        QVERIFY(e.f.alarm.isEnabled());
        // The user starts editing the event that is about to fire away.
        clickRow(form.EvGrid, 0);
        // An edit of Tea is now pending.
        QTest::keyClicks(form.cfgEvEdit, u" time"_s);
        QCOMPARE(e.f.table.state(), EvTable::State::Edit);

        // One second past 16:00, Tea fires and is deleted, even with its edit still pending.
        e.f.advanceTo(hm(16, 0, 1));
        // The fired event was deleted; the page shows the event now current.
        QCOMPARE(e.f.table.recordCount(), 1);
        QCOMPARE(e.f.table.recordCount(), 1);
        QCOMPARE(form.cfgEvEdit->text(), u"Walk"_s);
        // Walk is a Launch event, so the app panel is in front.
        QCOMPARE(form.panelInFront(), TcfgForm::AppPanel);
        QCOMPARE(gridNames(form), QStringList{u"Walk"_s});
        QVERIFY(form.EvGrid->selectionModel()->isRowSelected(0));
        QVERIFY(form.cfgRemoveButton->isEnabled());

        // The last one goes too: the page has no event left to show.
        e.f.table.first();
        // Deleting the last event through the engine gives the same no-events page as the Remove
        // button.
        e.f.engine->DeleteCurrentEvent();
        QCOMPARE(e.f.table.recordCount(), 0);
        verifyNoEventsState(form);
        // Add still works after the engine emptied the table.
        QTest::mouseClick(form.cfgAddButton, Qt::LeftButton);
        QCOMPARE(e.f.table.recordCount(), 1);
        QVERIFY(form.cfgEvEdit->isEnabled());
    }

    // Cursor moves update the page only while e.propertiesOpen is true.
    void pageRefreshesOnlyWhileOpen()
    {
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"A"_s, EvLaunch), eventOf(u"B"_s, EvOpenUrl)});
        QCOMPARE(form.panelInFront(), TcfgForm::AppPanel);
        e.propertiesOpen = false;
        // Moving with the flag off leaves the app panel of A on show, even though B is an "Open
        // URL" event.
        e.f.table.moveTo(1);
        QCOMPARE(form.panelInFront(), TcfgForm::AppPanel);
        e.propertiesOpen = true;
        // After the flag is set back, a move away and back again refreshes the page to B's URL
        // panel.
        e.f.table.moveTo(0);
        e.f.table.moveTo(1);
        QCOMPARE(form.panelInFront(), TcfgForm::URLPanel);
    }

    // Each row pairs a page index with the help context number that the Help button opens for it.
    void helpByPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("context");
        QTest::newRow("Events") << 0 << 12;
        QTest::newRow("Parameters") << 1 << 17;
        QTest::newRow("Sticker") << 2 << 40;
        QTest::newRow("Connection") << 3 << 14;
    }
    void helpByPage()
    {
        QFETCH(int, page);
        QFETCH(int, context);
        // The HelpViewer lives for the whole test, so its window can be checked after each click.
        HelpViewer help;
        EditFixture e;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(page);
        QTest::mouseClick(form.cfgHelpButton, Qt::LeftButton);
        QVERIFY(help.window());
        // The Help button opens the topic of the page in front.
        QCOMPARE(help.window()->currentPage(), HelpViewer::pageFor(context));
        // F1 asks for the dialog's own topic, whatever the page.
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(help.window()->currentPage(), HelpViewer::pageFor(15));
    }

    // The mouse wheel changes a combo or a picker only while it has the focus.
    void wheelChangesOnlyAFocusedControl()
    {
        EditFixture e;
        TcfgForm& form = e.open({eventOf(u"Tea"_s, EvLaunch, QDate(2026, 5, 10))});
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The focus is put on the path edit so that neither of the wheeled controls has it.
        form.cfgPathEdit->setFocus();
        const auto wheel = [](QWidget* target) {
            const QPointF at = QPointF(target->rect().center());
            // An angle delta of -120 is one notch of the wheel down.
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        };
        wheel(form.cfgTypeCombo);
        wheel(form.cfgDatePicker);
        QCOMPARE(e.current().number(EvField::EvType), int(EvLaunch));
        QCOMPARE(e.current().date(EvField::EvDate), QDate(2026, 5, 10));
        // Neither the type nor the date changed, and no edit was started.
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        form.cfgDatePicker->setFocus();
        wheel(form.cfgDatePicker);
        // Once focused, the date picker takes the same wheel notch and changes the date.
        QVERIFY(e.current().date(EvField::EvDate) != QDate(2026, 5, 10));
    }
};

// The moc include is needed because the test class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestPropertiesDialog)
#include "test_properties_dialog.moc"
