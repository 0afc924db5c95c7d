// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ui/notification_window.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
QStringList lines(const TnudNotifForm& form)
{
    QStringList result;
    // The texts of the list rows from top to bottom, as the user sees them.
    for (int i = 0; i < form.nudList->count(); ++i)
        result << form.nudList->item(i)->text();
    return result;
}
} // namespace

class TestNotificationWindow : public QObject
{
    Q_OBJECT
private slots:
    void lookAndFeel();
    void creationHookRunsLastWithTheWindowInPlace();
    void notificationsWhileOpenAreAppended();
    void notificationAfterClosingStartsAfresh();
    void appendingNeitherScrollsNorActivates();
    void centredFirstThenWhereTheUserLeftIt();
    void longLinesShowTheirTimeAndWholeLinesOnly();
    void escapeHides();
    void snoozeTakesTheSelectedEventLineOrTheLatest();
};

void TestNotificationWindow::snoozeTakesTheSelectedEventLineOrTheLatest()
{
    TnudNotifForm form;
    QSignalSpy snoozed(&form, &TnudNotifForm::snoozeRequested);
    form.setSnoozeMinutes(20); // not offered: the nearest shorter choice
    QCOMPARE(form.snoozeMinutes(), 15);
    form.PostNotification(u"Mail: 3"_s);
    QVERIFY(!form.snoozeButton->isEnabled()); // a plain line has no event to bring back
    // A line posted with an event name (and a sound) can be snoozed; "Mail: 3" was posted with
    // text only.
    form.PostNotification(u"Tea - 16:00:00"_s, u"Tea"_s, u"kettle.wav"_s);
    form.PostNotification(u"Cake - 16:00:00"_s, u"Cake"_s, QString());
    form.PostNotification(u"Mail: 4"_s);
    // The last choice is the longest one, one hour, which is sent as 60 minutes.
    form.snoozeChoice->setCurrentIndex(form.snoozeChoice->count() - 1);
    QCOMPARE(form.snoozeChoice->currentText(), u"1 hour"_s);
    // With no row selected the latest event line is taken: "Mail: 4" is plain, so Cake is chosen,
    // and with it its empty sound.
    form.snoozeButton->click();
    QCOMPARE(snoozed.takeFirst(), (QVariantList{u"Cake"_s, QString(), 60}));
    // Row 0 is "Mail: 3", so row 1 is Tea, the first event line.
    form.nudList->setCurrentRow(1);
    QCOMPARE(form.nudList->currentItem()->text(), u"Tea - 16:00:00"_s);
    form.snoozeButton->click();
    QCOMPARE(snoozed.takeFirst(), (QVariantList{u"Tea"_s, u"kettle.wav"_s, 60}));
    // Each snooze removes its line: of the four lines, Cake and Tea are gone and the two mail
    // lines stay.
    QCOMPARE(form.nudList->count(), 2);
    QVERIFY(form.isVisible());
}

void TestNotificationWindow::lookAndFeel()
{
    TnudNotifForm form;
    QCOMPARE(form.objectName(), u"nudNotifForm"_s);
    QCOMPARE(form.windowTitle(), u"Notifications"_s);
    QVERIFY(form.isWindow());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.width(), 442);
    form.prepare(); // as ahead of a due event, or by the first line
    QVERIFY(!form.isVisible());
    QCOMPARE(form.nudList->width(), 442);
    // As near 173 pixels high as whole lines allow.
    QVERIFY2(form.nudList->height() <= 173 && form.nudList->height() > 173 - TnudNotifForm::kItemHeight,
             qPrintable(QString::number(form.nudList->height())));
    QCOMPARE(form.minimumSize(), form.maximumSize()); // fixed size
    const Qt::WindowFlags flags = form.windowFlags();
    // A dialog window with a close button only, not kept above other windows.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
    QCOMPARE(form.font().pixelSize(), 13);

    QCOMPARE(form.nudList->objectName(), u"nudList"_s);
    QCOMPARE(form.nudList->selectionMode(), QAbstractItemView::SingleSelection);
    form.PostNotification(u"Tea - 16:00:00"_s);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.nudList->pos(), QPoint(0, 0));
    form.PostNotification(u"Cake - 16:05:00"_s);
    // Every row is 16 pixels high, however many rows there are.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(form.nudList->visualItemRect(form.nudList->item(i)).height(), 16);
}

void TestNotificationWindow::creationHookRunsLastWithTheWindowInPlace()
{
    int calls = 0;
    TnudNotifForm* seen = nullptr;
    // The hook is called once, from the constructor, with the new window itself; posting from it
    // shows the window before make_unique returns.
    auto form = std::make_unique<TnudNotifForm>([&](TnudNotifForm& created) {
        ++calls;
        seen = &created;
        created.PostNotification(u"Birthday"_s); // what the start-up pass does
    });
    QCOMPARE(calls, 1);
    QCOMPARE(seen, form.get());
    QVERIFY(form->isVisible());
    QCOMPARE(lines(*form), QStringList{u"Birthday"_s});
}

void TestNotificationWindow::notificationsWhileOpenAreAppended()
{
    TnudNotifForm form;
    form.PostNotification(u"one"_s);
    form.PostNotification(u"two"_s);
    form.PostNotification(u"three"_s);
    QVERIFY(form.isVisible());
    QCOMPARE(lines(form), (QStringList{u"one"_s, u"two"_s, u"three"_s}));
}

void TestNotificationWindow::notificationAfterClosingStartsAfresh()
{
    TnudNotifForm form;
    form.PostNotification(u"one"_s);
    form.PostNotification(u"two"_s);
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(lines(form), (QStringList{u"one"_s, u"two"_s})); // closing only hides
    form.PostNotification(u"three"_s);
    QVERIFY(form.isVisible());
    // Posting to a hidden window clears the old lines first.
    QCOMPARE(lines(form), QStringList{u"three"_s});
}

void TestNotificationWindow::appendingNeitherScrollsNorActivates()
{
    TnudNotifForm form;
    form.PostNotification(u"line 0"_s);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (int i = 1; i < 40; ++i)
        form.PostNotification(u"line %1"_s.arg(i));
    QScrollBar* bar = form.nudList->verticalScrollBar();
    // The scroll range is updated once layout has run, hence the retry until the list has grown
    // past one page.
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0); // the newest lines are below, not scrolled to

    QWidget other;
    other.setWindowTitle(u"Some other program"_s);
    other.show();
    // Another window takes the focus, so the test can check that the next line does not steal it
    // back.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.PostNotification(u"line 40"_s);
    // Leaves time for any late activation to happen before the active window is checked.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &other);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(form.nudList->count(), 41);

    // Hidden, it comes back to the front and takes the focus.
    form.close();
    form.PostNotification(u"fresh"_s);
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

void TestNotificationWindow::centredFirstThenWhereTheUserLeftIt()
{
    TnudNotifForm form;
    form.PostNotification(u"first"_s);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    // Within two pixels of the screen's centre, allowing for rounding of odd sizes.
    QVERIFY2((form.geometry().center() - centre).manhattanLength() <= 2,
             qPrintable(u"%1,%2"_s.arg(form.geometry().center().x()).arg(form.geometry().center().y())));

    form.move(30, 40); // the user drags it away
    QTRY_COMPARE(form.pos(), QPoint(30, 40));
    form.close();
    form.PostNotification(u"second"_s);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), QPoint(30, 40));
}

// A line too long for the window is shortened to fit, its end (the time) in sight and the whole line its tooltip;
// a full window shows whole lines, none cut in half at the bottom.
void TestNotificationWindow::longLinesShowTheirTimeAndWholeLinesOnly()
{
    TnudNotifForm form;
    form.PostNotification(u"short - 12:00:00"_s);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Six copies of a 46-character phrase, far wider than the 442-pixel list, ending in the time.
    const QString line = u"A notification line far too long for the box "_s.repeated(6) + u"- 12:00:00"_s;
    for (int i = 0; i < 20; ++i)
        form.PostNotification(line);
    QListWidget* list = form.nudList;
    // No horizontal scrolling: long lines are shortened in place instead.
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(1))));
    QCOMPARE(list->item(1)->toolTip(), line);
    QCOMPARE(list->item(1)->text(), line); // what a screen reader reads
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    // The visible area holds a whole number of rows, so no row is cut at the bottom.
    QCOMPARE(list->viewport()->height() % TnudNotifForm::kItemHeight, 0);
}

void TestNotificationWindow::escapeHides()
{
    TnudNotifForm form;
    form.PostNotification(u"Tea - 12:00:00"_s);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The key goes to the focused widget when there is one, else to the window itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Escape);
    QTRY_VERIFY(!form.isVisible());
}

// Widgets need a full application object, not the core one used by the other tests.
QTEST_MAIN(TestNotificationWindow)
#include "test_notification_window.moc"
