// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/clock_face.h"
#include "desk/desk_style.h"
#include "desk/desktop_clock.h"
#include "desk/font_picker.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/manual_clock.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Builds the event at a local point, with the global point from mapToGlobal, and delivers it
// synchronously, so the handler has run on return. "button" is the one that changed and "buttons"
// is what is held.
void sendMouse(QWidget& target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), target.mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}
} // namespace

// The desktop clock on a window like the main controller's: borderless, without a task-bar button.
class TestDesktopClock : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // 09:26:53 as milliseconds since midnight (33 953 000) on a fixed date.
        ManualClock clock{QDate(2026, 3, 14), (9 * 3600 + 26 * 60 + 53) * 1000};
        Settings settings;
        FontPicker fonts;
        ColorPicker colors;
        QWidget window{nullptr, Qt::Tool | Qt::FramelessWindowHint};
        // Declared last so it is destroyed first, before the window, pickers, clock and settings
        // it was built with.
        std::unique_ptr<DesktopClock> desk;

        // Settings must be filled in before this, because construction, applyFont and applyPlace
        // read them.
        void build()
        {
            desk = std::make_unique<DesktopClock>(window, settings, clock, fonts, colors);
            desk->applyFont();
            desk->applyPlace();
        }
    };

private slots:
    // The rows fit width = 7 × points with seconds and 5 × points without, and height = points +
    // 4. For example, 30 pt with seconds gives 210 × 34.
    void sizeFollowsPointSize_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QSize>("size");
        QTest::newRow("default 14 pt with seconds") << 14 << true << QSize(98, 18);
        QTest::newRow("14 pt without seconds") << 14 << false << QSize(70, 18);
        QTest::newRow("30 pt with seconds") << 30 << true << QSize(210, 34);
        QTest::newRow("8 pt without seconds") << 8 << false << QSize(40, 12);
    }
    void sizeFollowsPointSize()
    {
        QFETCH(int, points);
        QFETCH(bool, seconds);
        QFETCH(QSize, size);
        Fixture f;
        f.settings.ClockFSize = points;
        f.settings.SecVisible = seconds;
        f.build();
        QCOMPARE(f.desk->DingClock->size(), size);
        QCOMPARE(f.window.size(), size);
        QCOMPARE(f.desk->DingClock->pos(), QPoint(0, 0));
        QCOMPARE(f.desk->SecItem->text(), seconds ? u"Hide &seconds"_s : u"Show &seconds"_s);
    }

    // Default settings give a hidden window at the origin on a green background, with black 14 pt
    // Arial text showing seconds, not on top.
    void firstStartLook()
    {
        Fixture f;
        f.build();
        QVERIFY(!f.window.isVisible());
        QCOMPARE(f.window.pos(), QPoint(0, 0));
        QCOMPARE(f.window.palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(f.desk->DingClock->textColor(), QColor(Qt::black));
        QCOMPARE(f.desk->DingClock->font().family(), u"Arial"_s);
        QCOMPARE(f.desk->DingClock->font().pointSize(), 14);
        QVERIFY(!DeskStyle::staysOnTop(f.window));
        QCOMPARE(f.desk->DingClock->text(), u"09:26:53"_s);
    }

    // Only the width follows the seconds switch: 98 and 70 at 14 pt, while the height stays 18.
    void secondsToggleChangesWidthOnly()
    {
        Fixture f;
        f.build();
        f.desk->SecItemClick();
        QVERIFY(!f.settings.SecVisible);
        QCOMPARE(f.window.size(), QSize(70, 18));
        QCOMPARE(f.desk->SecItem->text(), u"Show &seconds"_s);
        QCOMPARE(f.desk->DingClock->text(), u"09:26"_s);
        f.desk->SecItemClick();
        QVERIFY(f.settings.SecVisible);
        QCOMPARE(f.window.size(), QSize(98, 18));
        QCOMPARE(f.desk->DingClock->text(), u"09:26:53"_s);
    }

    void dragMovesByOffsetFromGrabPoint()
    {
        Fixture f;
        f.settings.ClockLeft = 300;
        f.settings.ClockTop = 200;
        f.settings.ClockVisible = true;
        f.build();
        QCOMPARE(f.window.pos(), QPoint(300, 200));

        // Grab at (10,5). A move to (15,2) is 5 right and 3 up of it, so the window goes from
        // (300,200) to (305,197).
        sendMouse(f.window, QEvent::MouseButtonPress, {10, 5}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(f.window, QEvent::MouseMove, {15, 2}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(f.window.pos(), QPoint(305, 197));
        // Measured against the grab point again, not against the last position.
        sendMouse(f.window, QEvent::MouseMove, {15, 2}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(f.window.pos(), QPoint(310, 194));
        sendMouse(f.window, QEvent::MouseMove, {10, 9}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(f.window.pos(), QPoint(310, 198));
        sendMouse(f.window, QEvent::MouseButtonRelease, {10, 9}, Qt::LeftButton, Qt::NoButton);

        // Moves with no button or with the right button only leave it where it is.
        sendMouse(f.window, QEvent::MouseMove, {40, 12}, Qt::NoButton, Qt::NoButton);
        sendMouse(f.window, QEvent::MouseButtonPress, {1, 1}, Qt::RightButton, Qt::RightButton);
        sendMouse(f.window, QEvent::MouseMove, {40, 12}, Qt::NoButton, Qt::RightButton);
        QCOMPARE(f.window.pos(), QPoint(310, 198));
        // A right-button press did not replace the grab point of the left button.
        sendMouse(f.window, QEvent::MouseMove, {11, 5}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(f.window.pos(), QPoint(311, 198));
    }

    void onTopFollowsRealState()
    {
        Fixture f;
        f.settings.ClockVisible = true;
        f.build();
        // The check mark is set when the menu pops up, from the window's actual on-top state.
        f.desk->ClockPopupMenuPopup();
        QVERIFY(!f.desk->OnTopItem->isChecked());

        // Each click flips on-top, records it in ClockOnTop and leaves the window visible.
        f.desk->OnTopItemClick();
        QVERIFY(DeskStyle::staysOnTop(f.window));
        QVERIFY(f.settings.ClockOnTop);
        QVERIFY(f.window.isVisible());
        f.desk->ClockPopupMenuPopup();
        QVERIFY(f.desk->OnTopItem->isChecked());

        f.desk->OnTopItemClick();
        QVERIFY(!DeskStyle::staysOnTop(f.window));
        QVERIFY(!f.settings.ClockOnTop);
        f.desk->ClockPopupMenuPopup();
        QVERIFY(!f.desk->OnTopItem->isChecked());

        // The menu reads the window, not the setting.
        DeskStyle::setStaysOnTop(f.window, true);
        f.desk->ClockPopupMenuPopup();
        QVERIFY(f.desk->OnTopItem->isChecked());
    }

    void paintDropsTopmostUnlessWanted()
    {
        Fixture f;
        f.build();
        DeskStyle::setStaysOnTop(f.window, true);
        // Painting removes on-top unless ClockOnTop asks for it.
        f.desk->FormPaint();
        QVERIFY(!DeskStyle::staysOnTop(f.window));

        f.settings.ClockOnTop = true;
        DeskStyle::setStaysOnTop(f.window, true);
        f.desk->FormPaint();
        QVERIFY(DeskStyle::staysOnTop(f.window));
    }

    void startsOnTopOnlyWhenStoredSo()
    {
        Fixture hidden;
        hidden.build();
        QVERIFY(!DeskStyle::staysOnTop(hidden.window));

        Fixture onTop;
        onTop.settings.ClockOnTop = true;
        onTop.build();
        QVERIFY(DeskStyle::staysOnTop(onTop.window));
    }

    void showAgainRestoresOnTop()
    {
        Fixture f;
        f.settings.ClockOnTop = true;
        f.build();
        DeskStyle::setStaysOnTop(f.window, false);
        // Showing re-applies on-top from the setting and records the clock as visible.
        f.desk->showClock();
        QVERIFY(f.window.isVisible());
        QVERIFY(f.settings.ClockVisible);
        QVERIFY(DeskStyle::staysOnTop(f.window));
    }

    void hideFromOwnMenu()
    {
        Fixture f;
        f.settings.ClockVisible = true;
        f.build();
        QVERIFY(f.window.isVisible());
        QSignalSpy hidden(f.desk.get(), &DesktopClock::hiddenByUser);
        // Hiding from the menu records ClockVisible false and emits hiddenByUser once.
        f.desk->HideItemClick();
        QVERIFY(!f.window.isVisible());
        QVERIFY(!f.settings.ClockVisible);
        QCOMPARE(hidden.count(), 1);
    }

    void fontChoiceIsAppliedAndRecorded()
    {
        Fixture f;
        f.build();
        QFont chosen(u"DejaVu Serif"_s);
        chosen.setPointSize(20);
        chosen.setBold(true);
        chosen.setItalic(true);
        // The fake picker returns this answer on its next use and remembers what it was offered.
        FakeFontPicker::setNextAnswer(FontChoice{chosen, QColor(0, 0, 128)});
        f.desk->FontItemClick();

        QCOMPARE(FakeFontPicker::lastOffered().font.pointSize(), 14);
        // 20 pt with seconds gives 7 × 20 by 20 + 4, matching the size rule above.
        QCOMPARE(f.window.size(), QSize(140, 24));
        QCOMPARE(f.settings.ClockFSize, 20);
        QCOMPARE(f.settings.ClockFName, u"DejaVu Serif"_s);
        QVERIFY(f.settings.ClockFB);
        QVERIFY(f.settings.ClockFI);
        QVERIFY(!f.settings.ClockFU);
        QVERIFY(!f.settings.ClockFS);
        // Packed colours keep blue in the third byte, so (0,0,128) stores as 128 << 16.
        QCOMPARE(f.settings.ClockFColor, 128 << 16);
        QCOMPARE(f.desk->DingClock->textColor(), QColor(0, 0, 128));

        // Cancel changes nothing, and the dialog was loaded with the font now on the face.
        FakeFontPicker::setNextAnswer(std::nullopt);
        f.desk->FontItemClick();
        QCOMPARE(FakeFontPicker::lastOffered().font.family(), u"DejaVu Serif"_s);
        QCOMPARE(FakeFontPicker::lastOffered().color, QColor(0, 0, 128));
        QCOMPARE(f.settings.ClockFSize, 20);
        QCOMPARE(f.window.size(), QSize(140, 24));
    }

    void colorChoice()
    {
        Fixture f;
        f.build();
        FakeColorPicker::setNextAnswer(QColor(255, 255, 0));
        f.desk->ColorItemClick();
        QCOMPARE(FakeColorPicker::lastOffered(), QColor(0, 255, 0));
        // Yellow packs as 0x00FFFF because red sits in the lowest byte. The dialog was offered the
        // current green.
        QCOMPARE(f.settings.ClockColor, 0x00FFFF);
        QCOMPARE(f.window.palette().color(QPalette::Window), QColor(255, 255, 0));

        FakeColorPicker::setNextAnswer(std::nullopt);
        f.desk->ColorItemClick();
        QCOMPARE(f.settings.ClockColor, 0x00FFFF);
    }

    // The face's timer runs only between showClock and hideClock.
    void faceTicksOnlyWhileVisible()
    {
        Fixture f;
        f.build();
        QVERIFY(!f.desk->DingClock->isTicking());
        f.desk->showClock();
        QVERIFY(f.desk->DingClock->isTicking());
        f.desk->hideClock();
        QVERIFY(!f.desk->DingClock->isTicking());
    }

    void everyReadingPassesTheHook()
    {
        Fixture f;
        f.build();
        QSignalSpy readings(f.desk->DingClock, &ClockFace::DingClockGetTime);
        // 1 234 ms after midnight is shown as 00:00:01; the hook carries the same date and
        // milliseconds.
        f.clock.set(QDate(2026, 3, 15), 1234);
        f.desk->DingClock->readTime();
        QCOMPARE(readings.count(), 1);
        QCOMPARE(readings.at(0).at(0).value<LocalTime>(), (LocalTime{QDate(2026, 3, 15), 1234}));
        QCOMPARE(f.desk->DingClock->text(), u"00:00:01"_s);
    }

    void hiddenFaceWakesAtMidnight()
    {
        // 90 s before midnight, the hidden face's day-watch timer is set to roughly the time left,
        // between 90 000 and 91 000 ms.
        ManualClock clock(QDate(2026, 3, 14), 24 * 3600 * 1000 - 90'000);
        ClockFace face(clock);
        // Hidden: the one timer left is the one that lets the time hook see the new day.
        QVERIFY(!face.isTicking());
        QVERIFY(face.dayWatchInterval() >= 90'000);
        QVERIFY(face.dayWatchInterval() < 91'000);

        ManualClock morning(QDate(2026, 3, 14), 8 * 3600 * 1000);
        ClockFace early(morning);
        // At 08:00, 57 600 000 ms remain, and the interval equals kMaxDayWatchMs, so the wait is
        // capped there.
        QCOMPARE(early.dayWatchInterval(), ClockFace::kMaxDayWatchMs);
    }

    void packedColours_data()
    {
        QTest::addColumn<int>("packed");
        QTest::addColumn<QColor>("color");
        // Red is the lowest byte, green the middle and blue the third. 65280 is 0x00FF00 (pure
        // green), and 0x123456 gives red 0x56, green 0x34 and blue 0x12.
        QTest::newRow("pure green") << 65280 << QColor(0, 255, 0);
        QTest::newRow("red in the lowest byte") << 0x0000FF << QColor(255, 0, 0);
        QTest::newRow("blue in the third byte") << 0xFF0000 << QColor(0, 0, 255);
        QTest::newRow("mixed") << 0x123456 << QColor(0x56, 0x34, 0x12);
    }
    void packedColours()
    {
        QFETCH(int, packed);
        QFETCH(QColor, color);
        // Both directions are checked, so packing and unpacking must be exact inverses.
        QCOMPARE(DeskStyle::colorFromPacked(packed), color);
        QCOMPARE(DeskStyle::packedFromColor(color), packed);
    }
};

QTEST_MAIN(TestDesktopClock)
#include "test_desktop_clock.moc"
