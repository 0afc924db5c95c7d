// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/main_controller.h"
#include "app/program.h"
#include "settings/json_settings_store.h"
#include "app/history_window.h"
#include "app/tray_icon.h"
#include "app/tray_menu.h"
#include "desk/calendar_form.h"
#include "engine/performance_record.h"
#include "desk/clock_face.h"
#include "desk/desk_style.h"
#include "desk/desktop_clock.h"
#include "desk/font_picker.h"
#include "desk/sticker_form.h"
#include "help/help_viewer.h"
#include "help/help_window.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/manual_clock.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Builds the event with the local point and its global mapping, and delivers it at once through
// sendEvent, so the widget has handled it when this returns.
void sendMouse(QWidget& target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), target.mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// A window of its own with no parent, as the tray host's embedded icon is on desktops whose tray embeds it:
// it counts the presses that reach it.
class IconWindow : public QWidget
{
public:
    // A 22-by-22 window, shown at once. The tests wait for it to be exposed before clicking.
    IconWindow()
    {
        resize(22, 22);
        show();
    }

    // Right-clicks the window as a user clicks the icon; how many presses reached it.
    int rightClick()
    {
        const int before = presses;
        // Clicks through the window handle at (10,10), inside the 22-pixel square.
        QTest::mouseClick(windowHandle(), Qt::RightButton, {}, QPoint(10, 10));
        return presses - before;
    }

    int presses = 0;

protected:
    // Counts every press, whatever the button.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Separators become "-", so a whole menu compares as one list.
QStringList captions(const TrayMenu& menu)
{
    QStringList list;
    for (QAction* action : menu.actions())
        list << (action->isSeparator() ? u"-"_s : action->text());
    return list;
}
} // namespace

// The tray icon and menu on the main controller, with the windows they show and hide, and what of it all is
// remembered at the next start.
class TestTray : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Each Fixture gets its own folder for settings and events, removed along with the
        // Fixture.
        QTemporaryDir dir;
        // 10 × 3600 × 1000 ms after midnight is 10:00, the time the restarted clock face shows
        // later.
        ManualClock clock{QDate(2026, 6, 1), 10 * 3600 * 1000};
        JsonSettingsStore store{dir.path() + u"/settings.json"_s};
        AppEnvironment env;
        // Null between stop() and start(); menu() needs a running program.
        std::unique_ptr<Program> program;

        // Wires the test clock, the settings store and the event folder into the environment that
        // each Program is built from.
        Fixture()
        {
            env.clock = &clock;
            env.settingsStore = &store;
            env.eventFolder = dir.path() + u"/data"_s;
        }
        QString settingsPath() const { return dir.path() + u"/settings.json"_s; }
        // Stores values before the program starts, as an earlier run would have.
        void storeBefore(const QJsonObject& values)
        {
            // A whole settings file, as a first run writes it (reading stops at the first missing number).
            if (!QFile::exists(settingsPath())) {
                // A start and a stop leave a complete file, written by the program itself.
                start();
                stop();
            }
            // The given values override or add to the stored ones; the rest stay as written.
            QJsonObject all = TestSupport::readJson(settingsPath());
            for (auto it = values.begin(); it != values.end(); ++it)
                all.insert(it.key(), it.value());
            TestSupport::writeJson(settingsPath(), all);
        }
        TnudForm& start()
        {
            // Assigning over a running program builds the new one before the old one is destroyed.
            program = std::make_unique<Program>(env);
            return program->mainController();
        }
        // Destroying the program writes its settings, which stored() then reads.
        void stop() { program.reset(); }
        TrayMenu& menu() { return *program->mainController().TrayPopupMenu; }
        QJsonObject stored() const { return TestSupport::readJson(settingsPath()); }
    };

private slots:
    void firstStart()
    {
        Fixture f;
        TnudForm& nud = f.start();
        // Thirteen entries, three of them separators, in menu order.
        QCOMPARE(captions(f.menu()), (QStringList{u"&Properties..."_s, u"Hi&story..."_s, u"&Wizard..."_s, u"-"_s,
                                                  u"Show &clock"_s, u"Show stick&er"_s, u"Show calen&dar"_s, u"-"_s,
                                                  u"&Help"_s, u"&About..."_s, u"-"_s, u"Disab&le"_s, u"E&xit"_s}));
        const QStringList names{u"PropItem"_s,  u"HistItem"_s, u"WizItem"_s, u"Sep1"_s,     u"ClockItem"_s,
                                u"StickItem"_s, u"CalItem"_s,  u"Sep4"_s,    u"HelpItem"_s, u"AboutItem"_s,
                                u"Sep3"_s,      u"DisItem"_s,  u"ShutItem"_s};
        // The object names line up one to one with the captions above.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(f.menu().actions().at(i)->objectName(), names.at(i));
        // One key picks one item: two items with the same access key would only take turns at being marked.
        QSet<QKeySequence> keys;
        for (const QAction* item : f.menu().actions()) {
            if (item->isSeparator())
                continue;
            // The access key after '&', so "&Properties..." gives Alt+P. An item with no key, or
            // with a key already taken, fails with its caption.
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            QVERIFY2(!key.isEmpty() && !keys.contains(key), qPrintable(item->text()));
            keys.insert(key);
        }
        // Properties is the default item, and it is shown bold.
        QCOMPARE(f.menu().defaultAction(), f.menu().PropItem);
        QVERIFY(f.menu().PropItem->font().bold());
        // With the engine enabled and no events, the tooltip's second line says nothing is
        // planned.
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel!\nNext: nothing planned"_s);
        QCOMPARE(nud.NudTrayIcon->iconResource(), u"NUD_ICON_ENABLED"_s);
        QVERIFY(!nud.NudTrayIcon->icon().isNull());
        QCOMPARE(nud.NudTrayIcon->contextMenu(), &f.menu());
        // At a first start, the clock, sticker and calendar are all hidden.
        QVERIFY(!nud.isVisible());
        QVERIFY(!f.program->sticker().isVisible());
        QVERIFY(!f.program->calendar().isVisible());
        // Both editing windows are wired: their items are enabled.
        QVERIFY(f.menu().PropItem->isEnabled());
        QVERIFY(f.menu().WizItem->isEnabled());
        QVERIFY(f.menu().AboutItem->isEnabled());
    }

    void startsAsStored()
    {
        Fixture f;
        // The clock is placed far off every screen: 500 pixels left of zero and 9000 down.
        f.storeBefore({{u"Disable"_s, 1},
                       {u"ClockVisible"_s, 1},
                       {u"ShowSticker"_s, 1},
                       {u"CalVis"_s, 1},
                       {u"SecVisible"_s, 0},
                       {u"ClockLeft"_s, -500},
                       {u"ClockTop"_s, 9000}});
        TnudForm& nud = f.start();
        // Stored Disable 1 starts the engine off: the item offers Enable, and the icon and tooltip
        // show the disabled state.
        QCOMPARE(f.menu().DisItem->text(), u"Enab&le"_s);
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel! (disabled)"_s);
        QCOMPARE(nud.NudTrayIcon->iconResource(), u"NUD_ICON_DISABLED"_s);
        QCOMPARE(f.menu().ClockItem->text(), u"Hide &clock"_s);
        QCOMPARE(f.menu().StickItem->text(), u"Hide stick&er"_s);
        QCOMPARE(f.menu().CalItem->text(), u"Hide calen&dar"_s);
        // Because SecVisible is 0, the clock's menu offers to show seconds.
        QCOMPARE(nud.DeskClock->SecItem->text(), u"Show &seconds"_s);
        QVERIFY(nud.isVisible());
        // The clock's size with these stored settings, seconds off.
        QCOMPARE(nud.size(), QSize(70, 18));
        // Stored off every screen: brought back onto the desktop, where the user can reach it.
        QVERIFY(QGuiApplication::primaryScreen()->virtualGeometry().contains(nud.frameGeometry()));
        QVERIFY(f.program->sticker().isVisible());
        QVERIFY(f.program->calendar().isVisible());
    }

    void disableEnableRoundTrip()
    {
        Fixture f;
        TnudForm& nud = f.start();
        // Counts engineEnabled across all three triggers.
        QSignalSpy enabled(&nud, &TnudForm::engineEnabled);

        f.menu().DisItem->trigger();
        QVERIFY(nud.settings().Disable);
        QCOMPARE(f.menu().DisItem->text(), u"Enab&le"_s);
        QCOMPARE(nud.NudTrayIcon->iconResource(), u"NUD_ICON_DISABLED"_s);
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel! (disabled)"_s);
        // Disabling emits nothing; only the step back to enabled below emits, and only once.
        QCOMPARE(enabled.count(), 0);

        f.menu().DisItem->trigger();
        QVERIFY(!nud.settings().Disable);
        QCOMPARE(f.menu().DisItem->text(), u"Disab&le"_s);
        QCOMPARE(nud.NudTrayIcon->iconResource(), u"NUD_ICON_ENABLED"_s);
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel!\nNext: nothing planned"_s);
        QCOMPARE(enabled.count(), 1);

        // Remembered: disabled at exit means disabled at the next start.
        f.menu().DisItem->trigger();
        f.stop();
        QCOMPARE(f.stored().value(u"Disable"_s).toInt(), 1);
        // The new program reads what the stop wrote.
        f.start();
        QCOMPARE(f.menu().DisItem->text(), u"Enab&le"_s);
    }

    void showHideCaptionsNameTheAction()
    {
        Fixture f;
        TnudForm& nud = f.start();
        TStickerForm& sticker = f.program->sticker();
        TnudCalForm& calendar = f.program->calendar();

        // Each item shows its window and turns its caption to Hide. The clock and calendar items
        // also set their stored flags.
        f.menu().ClockItem->trigger();
        QVERIFY(nud.isVisible());
        QVERIFY(nud.settings().ClockVisible);
        QCOMPARE(f.menu().ClockItem->text(), u"Hide &clock"_s);
        f.menu().StickItem->trigger();
        QVERIFY(sticker.isVisible());
        QCOMPARE(f.menu().StickItem->text(), u"Hide stick&er"_s);
        f.menu().CalItem->trigger();
        QVERIFY(calendar.isVisible());
        QVERIFY(nud.settings().CalVis);
        QCOMPARE(f.menu().CalItem->text(), u"Hide calen&dar"_s);

        // Triggered again, each item hides its window, clears its flag and offers Show again.
        f.menu().ClockItem->trigger();
        QVERIFY(!nud.isVisible());
        QVERIFY(!nud.settings().ClockVisible);
        QCOMPARE(f.menu().ClockItem->text(), u"Show &clock"_s);
        f.menu().StickItem->trigger();
        QVERIFY(!sticker.isVisible());
        QCOMPARE(f.menu().StickItem->text(), u"Show stick&er"_s);
        QVERIFY(!nud.settings().ShowSticker);
        f.menu().CalItem->trigger();
        QVERIFY(!calendar.isVisible());
        QVERIFY(!nud.settings().CalVis);
        QCOMPARE(f.menu().CalItem->text(), u"Show calen&dar"_s);
    }

    void windowsHidingThemselvesTurnTheirItems()
    {
        Fixture f;
        f.storeBefore({{u"ClockVisible"_s, 1}, {u"ShowSticker"_s, 1}, {u"CalVis"_s, 1}});
        TnudForm& nud = f.start();

        // Hidden from the clock's own menu, not the tray's. The tray item still turns to Show, and
        // triggering it brings the clock back.
        nud.DeskClock->HideItemClick();
        QCOMPARE(f.menu().ClockItem->text(), u"Show &clock"_s);
        f.menu().ClockItem->trigger();
        QVERIFY(nud.isVisible());

        // The same happens for the sticker hidden from its own menu.
        f.program->sticker().StHideItemClick();
        QCOMPARE(f.menu().StickItem->text(), u"Show stick&er"_s);
        // A show that bypasses the tray item, followed by a close: the caption still offers Show.
        f.program->sticker().show();
        f.program->sticker().close();
        QCOMPARE(f.menu().StickItem->text(), u"Show stick&er"_s);
        f.menu().StickItem->trigger();
        QVERIFY(f.program->sticker().isVisible());

        // Closing the calendar records its place at once, in the settings file too.
        TnudCalForm& calendar = f.program->calendar();
        // The place at close time is what gets stored, here 321 and 123.
        calendar.move(321, 123);
        QVERIFY(calendar.close());
        QCOMPARE(f.menu().CalItem->text(), u"Show calen&dar"_s);
        QCOMPARE(f.stored().value(u"CalWL"_s).toInt(), 321);
        QCOMPARE(f.stored().value(u"CalWT"_s).toInt(), 123);
        // Closing the window leaves CalVis set.
        QVERIFY(nud.settings().CalVis);
        f.menu().CalItem->trigger();
        QVERIFY(calendar.isVisible());
    }

    // The History window lists the record, filters it, copies and exports it; it opens once, from the menu or
    // from Properties, and an open Properties dialog does not block it.
    void historyWindow()
    {
        Fixture f;
        TnudForm& nud = f.start();
        PerformanceRecord& record = nud.performanceRecord();
        // The uid is the name, so both Backup entries share one. All entries start at 09:00 on the
        // fixture's day.
        const auto add = [&record](const QString& name, PerformanceKind kind, const QString& text) {
            Performance p;
            p.uid = name;
            p.name = name;
            p.action = u"Launch: /usr/bin/backup"_s;
            p.kind = kind;
            p.text = text;
            p.startedUtc = QDateTime(QDate(2026, 6, 1), QTime(9, 0)).toMSecsSinceEpoch();
            record.add(p);
        };
        add(u"Backup"_s, PerformanceKind::Performed, u"exit code 0"_s);
        add(u"Backup"_s, PerformanceKind::Failed, u"exit code 3"_s);
        add(u"Tea"_s, PerformanceKind::Performed, u"shown"_s);

        // Collects the top-level History windows, to tell whether a second trigger opens another
        // one.
        const auto windows = [] {
            QList<HistoryWindow*> found;
            const QWidgetList tops = QApplication::topLevelWidgets();
            for (QWidget* w : tops) {
                if (auto* h = qobject_cast<HistoryWindow*>(w))
                    found.append(h);
            }
            return found;
        };
        f.menu().HistItem->trigger();
        QCOMPARE(windows().size(), 1);
        QPointer<HistoryWindow> window = windows().constFirst();
        QVERIFY(window->isVisible());
        // Unfiltered, the view shows all three entries.
        QCOMPARE(window->HistView->model()->rowCount(), 3);
        // Column 1 holds the name. The entry added last, Tea, is in row 0.
        QCOMPARE(window->HistView->model()->index(0, 1).data().toString(), u"Tea"_s);
        QCOMPARE(window->HistEventCombo->count(), 3); // all, Backup, Tea
        window->HistEventCombo->setCurrentIndex(window->HistEventCombo->findText(u"Backup"_s));
        // Only the two Backup entries remain.
        QCOMPARE(window->HistView->model()->rowCount(), 2);
        window->HistFailuresCheckBox->setChecked(true);
        // Of those, only the failure remains.
        QCOMPARE(window->HistView->model()->rowCount(), 1);
        window->HistCopyButton->click();
        QVERIFY(
            QApplication::clipboard()->text().endsWith(u"\tBackup\tLaunch: /usr/bin/backup\tfailed: exit code 3\n"_s));
        const QString csv = f.dir.filePath(u"history.csv"_s);
        // The export writes to this path.
        HistoryWindow::setNextExportPath(csv);
        window->HistExportButton->click();
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count('\n'), 2); // the header and the one failure

        // A second Backup failure, added while the window's filters are still set.
        add(u"Backup"_s, PerformanceKind::Failed, u"Cannot start: /usr/bin/backup"_s);
        // Both filters match the new entry, so there are two rows.
        QCOMPARE(window->HistView->model()->rowCount(), 2); // shown as it happens
        f.menu().HistItem->trigger();
        QCOMPARE(windows().size(), 1); // brought forward, not opened twice
        window->HistCloseButton->click();
        // Closing destroys the window and the QPointer turns null. QTRY waits in case the deletion
        // is deferred to the event loop.
        QTRY_VERIFY(!window);
    }

    void editingItemsWhileTheirDialogsRun()
    {
        Fixture f;
        TnudForm& nud = f.start();
        int propertiesRuns = 0;
        int wizardRuns = 0;
        bool checkedInside = false;
        // The runner stands in for the dialog and runs synchronously inside the request, so its
        // checks happen while the items are in their open-dialog state.
        nud.setPropertiesRunner([&] {
            ++propertiesRuns;
            // While the dialog is open neither item works, a click on the icon does nothing, and the rest of the
            // menu does.
            QVERIFY(!f.menu().PropItem->isEnabled());
            QVERIFY(!f.menu().WizItem->isEnabled());
            // None of these three opens anything: propertiesRuns stays 1 and wizardRuns stays 0.
            emit nud.NudTrayIcon->defaultItemRequested();
            nud.PropItemClick();
            nud.WizItemClick();
            // Items unrelated to editing stay enabled.
            QVERIFY(f.menu().ClockItem->isEnabled());
            QVERIFY(f.menu().DisItem->isEnabled());
            QVERIFY(f.menu().AboutItem->isEnabled());
            checkedInside = true;
        });
        QVERIFY(f.menu().PropItem->isEnabled());
        nud.setWizardRunner([&] {
            ++wizardRuns;
            QVERIFY(!f.menu().PropItem->isEnabled());
            QVERIFY(!f.menu().WizItem->isEnabled());
            // Properties is refused from inside the wizard too: propertiesRuns is still 1 after
            // it.
            nud.PropItemClick();
        });
        QVERIFY(f.menu().WizItem->isEnabled());

        // The icon's default request opens Properties, and the runner has finished by the time the
        // emit returns.
        emit nud.NudTrayIcon->defaultItemRequested();
        QVERIFY(checkedInside);
        QCOMPARE(propertiesRuns, 1);
        QCOMPARE(wizardRuns, 0);
        // Both items come back once the runner returns.
        QVERIFY(f.menu().PropItem->isEnabled());
        QVERIFY(f.menu().WizItem->isEnabled());

        f.menu().WizItem->trigger();
        QCOMPARE(wizardRuns, 1);
        QCOMPARE(propertiesRuns, 1);
        f.menu().PropItem->trigger();
        // Properties opens again after the wizard has closed.
        QCOMPARE(propertiesRuns, 2);
        QVERIFY(f.menu().PropItem->isEnabled());
    }

    // The icon comes with the notification area, carrying what was set before; a click opens Properties as each
    // kind of host delivers it.
    void clicksOnTheIcon_data()
    {
        QTest::addColumn<TrayHostWatch::Host>("host");
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::addColumn<bool>("opens");
        using Host = TrayHostWatch::Host;
        // A status notifier host opens Properties on Activate (Trigger) only.
        QTest::newRow("status notifier: Activate") << Host::StatusNotifier << QSystemTrayIcon::Trigger << true;
        QTest::newRow("status notifier: menu") << Host::StatusNotifier << QSystemTrayIcon::Context << false;
        QTest::newRow("status notifier: middle") << Host::StatusNotifier << QSystemTrayIcon::MiddleClick << false;
        // An X11 tray host opens it on a double click only; a single click does nothing.
        QTest::newRow("X11 tray: single click") << Host::WindowSystem << QSystemTrayIcon::Trigger << false;
        QTest::newRow("X11 tray: double click") << Host::WindowSystem << QSystemTrayIcon::DoubleClick << true;
        QTest::newRow("X11 tray: menu") << Host::WindowSystem << QSystemTrayIcon::Context << false;
    }
    void clicksOnTheIcon()
    {
        QFETCH(TrayHostWatch::Host, host);
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        QFETCH(bool, opens);
        Fixture f;
        TnudForm& nud = f.start();
        int runs = 0;
        nud.setPropertiesRunner([&] { ++runs; });
        // Disabled before any host exists, so the system icon must pick up the disabled tooltip
        // when it appears.
        nud.DisItemClick();
        QVERIFY(!nud.NudTrayIcon->systemIcon());
        // With no host, there is still no system icon.
        nud.NudTrayIcon->appear(TrayHostWatch::Host::None);
        QVERIFY(!nud.NudTrayIcon->systemIcon());

        nud.NudTrayIcon->appear(host);
        QSystemTrayIcon* icon = nud.NudTrayIcon->systemIcon();
        QVERIFY(icon);
        QCOMPARE(icon->toolTip(), u"Nudgel! (disabled)"_s);
        QCOMPARE(icon->contextMenu(), &f.menu());
        // The same picture, compared at 16 pixels.
        QCOMPARE(icon->icon().pixmap(16).toImage(), nud.NudTrayIcon->icon().pixmap(16).toImage());
        // A second host changes nothing: the icon stays where it went.
        nud.NudTrayIcon->appear(host == TrayHostWatch::Host::WindowSystem ? TrayHostWatch::Host::StatusNotifier
                                                                          : TrayHostWatch::Host::WindowSystem);
        QCOMPARE(nud.NudTrayIcon->systemIcon(), icon);

        emit icon->activated(reason);
        QCOMPARE(runs, 0); // never inside the host's call: it would wait for the dialog to close
        if (opens) {
            // The opening comes later, from the event loop.
            QTRY_COMPARE(runs, 1);
        } else {
            QTest::qWait(20); // room for an opening that must not come
            QCOMPARE(runs, 0);
        }
        // Enabling again updates the tooltip of the system icon that is already shown.
        nud.DisItemClick();
        QCOMPARE(icon->toolTip(), u"Nudgel!\nNext: nothing planned"_s);
    }

    void trayStaysUsableWhileAnEditingWindowIsOpen_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        // Each row holds the item's object name and the title of the modal window it opens.
        QTest::newRow("Properties") << u"PropItem"_s << u"Properties"_s;
        QTest::newRow("Wizard") << u"WizItem"_s << u"Events Wizard"_s;
    }
    void trayStaysUsableWhileAnEditingWindowIsOpen()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        Fixture f;
        f.start();
        IconWindow icon;
        QVERIFY(QTest::qWaitForWindowExposed(&icon));
        bool sawWindow = false;
        int iconPresses = 0;
        // With a zero delay, this runs in the modal window's own event loop, after trigger() below
        // has opened it.
        QTimer::singleShot(0, this, [&] {
            QWidget* window = QApplication::activeModalWidget();
            QVERIFY(window);
            // Closes the window even when a check fails and returns early, so that trigger() can
            // return.
            const auto closeWindow = qScopeGuard([window] { window->close(); });
            QCOMPARE(window->windowTitle(), caption);
            // The tray icon's own window still takes the click that opens the menu.
            iconPresses = icon.rightClick();
            sawWindow = true;
        });
        // Found by object name. trigger() returns only after the window closes.
        f.menu().findChild<QAction*>(item)->trigger();
        QVERIFY(sawWindow);
        QCOMPARE(iconPresses, 1);
    }

    void aboutItemWhileTheBoxIsOpen()
    {
        Fixture f;
        TnudForm& nud = f.start();
        IconWindow icon;
        QVERIFY(QTest::qWaitForWindowExposed(&icon));
        // Two rounds show that the item opens the box again once the first box has closed.
        for (int round = 0; round < 2; ++round) {
            bool sawBox = false;
            int iconPresses = 0;
            QTimer::singleShot(0, this, [&] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                const auto closeBox = qScopeGuard([box] { box->close(); });
                QCOMPARE(box->windowTitle(), u"About"_s);
                // Of the items checked, only About is disabled while the box is open.
                QVERIFY(!f.menu().AboutItem->isEnabled());
                QVERIFY(f.menu().ClockItem->isEnabled());
                // The tray icon's own window still takes the click that opens the menu.
                iconPresses = icon.rightClick();
                sawBox = true;
            });
            f.menu().AboutItem->trigger();
            QVERIFY(sawBox);
            QCOMPARE(iconPresses, 1);
            // The item is enabled again once the box closes.
            QVERIFY(f.menu().AboutItem->isEnabled());
        }
        // No AboutForm dialog is left among the clock's children after both rounds.
        QVERIFY(!nud.findChild<QDialog*>(u"AboutForm"_s));
    }

    void helpOpensTheContents()
    {
        Fixture f;
        TnudForm& nud = f.start();
        f.menu().HelpItem->trigger();
        QVERIFY(nud.Help->window());
        QVERIFY(nud.Help->window()->isVisible());
        // Help opens on the contents page, and the shared viewer is this program's.
        QCOMPARE(nud.Help->window()->currentPage(), HelpViewer::contentsPage());
        QCOMPARE(HelpViewer::current(), nud.Help);
    }

    void calendarFollowsTheClocksDay()
    {
        Fixture f;
        // 300 ms before midnight on 2026-06-01.
        f.clock.set(QDate(2026, 6, 1), 24 * 3600 * 1000 - 300);
        TnudForm& nud = f.start();
        QCOMPARE(f.program->calendar().nudCalendar()->selectedDate(), QDate(2026, 6, 1));
        // 500 ms later is 200 ms past midnight, on 2026-06-02.
        f.clock.advance(500);
        // A read of the clock moves the calendar to the new day.
        nud.DingClock->readTime();
        QCOMPARE(f.program->calendar().nudCalendar()->selectedDate(), QDate(2026, 6, 2));
    }

    void exitEndsTheRun()
    {
        Fixture f;
        TnudForm& nud = f.start();
        f.menu().CalItem->trigger();
        // The calendar's stored left edge, as it stands before the move.
        const int placed = nud.settings().CalWL;
        f.program->calendar().move(placed + 50, 400);
        // Queued, so it runs inside exec() below.
        QTimer::singleShot(0, &nud, &TnudForm::ShutItemClick);
        // Exits with 1 after 5 s, so a Shut that does not end the loop fails the comparison
        // instead of hanging.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        // 0 is the exit code that the Shut item ends the loop with.
        QCOMPARE(QCoreApplication::exec(), 0);
        // Ending the program is not closing the calendar: its place of the last close stays.
        QCOMPARE(nud.settings().CalWL, placed);
        // The calendar was open at exit, so the item still offers Hide.
        QCOMPARE(f.menu().CalItem->text(), u"Hide calen&dar"_s);
    }

    void settingsSurviveARestart()
    {
        Fixture f;
        QPoint start, stickerStart, calendarPlace; // the first places of clock, sticker and calendar
        {
            TnudForm& nud = f.start();
            f.menu().ClockItem->trigger();
            start = nud.pos();
            // A drag from (10,5) to (-40,45) moves the clock by (-50,+40), which is checked
            // against the stored place below.
            sendMouse(nud, QEvent::MouseButtonPress, {10, 5}, Qt::LeftButton, Qt::LeftButton);
            sendMouse(nud, QEvent::MouseMove, {-40, 45}, Qt::NoButton, Qt::LeftButton);
            sendMouse(nud, QEvent::MouseButtonRelease, {-40, 45}, Qt::LeftButton, Qt::NoButton);
            // One click turns seconds off, as the stored 0 shows; the next call puts the clock on
            // top.
            nud.DeskClock->SecItemClick();
            nud.DeskClock->OnTopItemClick();
            QFont font(u"DejaVu Serif"_s);
            font.setPointSize(18);
            font.setBold(true);
            font.setItalic(true);
            // The fake picker gives this answer to the next font request only.
            FakeFontPicker::setNextAnswer(FontChoice{font, QColor(255, 0, 0)});
            nud.DeskClock->FontItemClick();
            FakeColorPicker::setNextAnswer(QColor(0, 0, 255));
            nud.DeskClock->ColorItemClick();

            TStickerForm& sticker = f.program->sticker();
            f.menu().StickItem->trigger();
            QFont stickerFont(u"DejaVu Sans"_s);
            stickerFont.setPointSize(11);
            stickerFont.setUnderline(true);
            FakeFontPicker::setNextAnswer(FontChoice{stickerFont, QColor(0, 0, 0)});
            sticker.StFontItemClick();
            FakeColorPicker::setNextAnswer(QColor(255, 255, 128));
            sticker.StColorItemClick();
            // Taken before the drag.
            stickerStart = sticker.pos();
            calendarPlace = QPoint(nud.settings().CalWL, nud.settings().CalWT);
            // A press at (2,2) and a move to (-398,252) give an offset of (-400,+250). No release
            // is sent, yet the place is stored.
            sendMouse(*sticker.StickerLabel, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
            sendMouse(*sticker.StickerLabel, QEvent::MouseMove, {-398, 252}, Qt::NoButton, Qt::LeftButton);

            // Moved but not closed: the calendar's place is not taken.
            f.menu().CalItem->trigger();
            f.program->calendar().move(700, 10);
            f.stop();
        }
        const QJsonObject stored = f.stored();
        // The start place plus (-50,+40).
        QCOMPARE(stored.value(u"ClockLeft"_s).toInt(), start.x() - 50);
        QCOMPARE(stored.value(u"ClockTop"_s).toInt(), start.y() + 40);
        QCOMPARE(stored.value(u"ClockVisible"_s).toInt(), 1);
        QCOMPARE(stored.value(u"ClockOnTop"_s).toInt(), 1);
        QCOMPARE(stored.value(u"SecVisible"_s).toInt(), 0);
        QCOMPARE(stored.value(u"ClockFName"_s).toString(), u"DejaVu Serif"_s);
        QCOMPARE(stored.value(u"ClockFSize"_s).toInt(), 18);
        QCOMPARE(stored.value(u"ClockFB"_s).toInt(), 1);
        QCOMPARE(stored.value(u"ClockFI"_s).toInt(), 1);
        // Colours are stored with blue in the high byte. The red font colour (255,0,0) gives
        // 0x0000FF, the blue picker colour gives 0xFF0000, and the sticker's (255,255,128) gives
        // 0x80FFFF.
        QCOMPARE(stored.value(u"ClockFColor"_s).toInt(), 0x0000FF);
        QCOMPARE(stored.value(u"ClockColor"_s).toInt(), 0xFF0000);
        QCOMPARE(stored.value(u"StickerLeft"_s).toInt(), stickerStart.x() - 400);
        QCOMPARE(stored.value(u"StickerTop"_s).toInt(), stickerStart.y() + 250);
        QCOMPARE(stored.value(u"StickerFName"_s).toString(), u"DejaVu Sans"_s);
        QCOMPARE(stored.value(u"StickerFSize"_s).toInt(), 11);
        QCOMPARE(stored.value(u"StickerFU"_s).toInt(), 1);
        QCOMPARE(stored.value(u"StickerColor"_s).toInt(), 0x80FFFF);
        // The sticker was shown from the menu only, which does not set the startup flag.
        QCOMPARE(stored.value(u"ShowSticker"_s).toInt(), 0);
        // The calendar was shown at exit, so it is shown at the next start.
        QCOMPARE(stored.value(u"CalVis"_s).toInt(), 1);
        // Still the value taken before the calendar was shown and moved.
        QCOMPARE(stored.value(u"CalWL"_s).toInt(), calendarPlace.x());

        TnudForm& nud = f.start();
        QVERIFY(nud.isVisible());
        // The dragged place survives the restart.
        QCOMPARE(nud.pos(), start + QPoint(-50, 40));
        // The clock's size with the stored font and seconds off.
        QCOMPARE(nud.size(), QSize(90, 22));
        QVERIFY(DeskStyle::staysOnTop(nud));
        QVERIFY(nud.DingClock->font().bold());
        QVERIFY(nud.DingClock->font().italic());
        // 10:00 from the fixture clock, without seconds.
        QCOMPARE(nud.DingClock->text(), u"10:00"_s);
        QCOMPARE(f.menu().ClockItem->text(), u"Hide &clock"_s);
        // The sticker was shown from the menu only: the next start follows "Show sticker on startup".
        QVERIFY(!f.program->sticker().isVisible());
        QCOMPARE(f.menu().StickItem->text(), u"Show stick&er"_s);
        // The dragged sticker place survives, even though the sticker stays hidden.
        QCOMPARE(f.program->sticker().pos(), stickerStart + QPoint(-400, 250));
        QVERIFY(f.program->sticker().noteFont().underline());
        QVERIFY(f.program->calendar().isVisible());
        // The stored place, kept wholly on the desktop now that the calendar has its full size.
        QCOMPARE(f.program->calendar().pos(),
                 DeskStyle::placeOnDesktop(calendarPlace, f.program->calendar().frameSize()));
    }

    void hiddenClockStaysOffTopAcrossRuns()
    {
        Fixture f;
        // The clock is never shown in this run.
        f.start();
        f.stop();
        // Off top is what gets stored.
        QCOMPARE(f.stored().value(u"ClockOnTop"_s).toInt(), 0);
        TnudForm& nud = f.start();
        f.menu().ClockItem->trigger();
        // Shown from the menu in the next run, the clock still does not stay on top.
        QVERIFY(!DeskStyle::staysOnTop(nud));
    }

    void sessionEndSavesWithoutEnding()
    {
        Fixture f;
        f.start();
        // Windows that have been on the desktop, then moved by the user.
        f.menu().StickItem->trigger();
        f.menu().ClockItem->trigger();
        f.program->sticker().move(77, 88);
        sendMouse(*f.program->sticker().StickerLabel, QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton);
        f.program->mainController().move(12, 34);
        // Writes settings while the program keeps running; there is no stop() before they are
        // read.
        f.program->saveSessionState();
        QCOMPARE(f.stored().value(u"StickerLeft"_s).toInt(), 77);
        QCOMPARE(f.stored().value(u"StickerTop"_s).toInt(), 88);
        QCOMPARE(f.stored().value(u"ClockLeft"_s).toInt(), 12);
        QCOMPARE(f.stored().value(u"ClockTop"_s).toInt(), 34);
    }
};

// A full QApplication, because these tests show widgets.
QTEST_MAIN(TestTray)
#include "test_tray.moc"
