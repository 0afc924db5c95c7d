// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/desk_style.h"
#include "desk/font_picker.h"
#include "desk/sticker_form.h"

#include "tests/support/contrast.h"
#include "tests/support/fake_dialogs.h"
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QtMath>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The global point is mapped from where the target stands at this moment. sendEvent delivers
// synchronously, so the sticker has already acted by the time this returns.
void sendMouse(QWidget& target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), target.mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// The note font for untouched Settings, Arial at 14 points with no styles; sizeFollowsLines
// measures the expected size with it.
QFont defaultStickerFont()
{
    return DeskStyle::makeFont(u"Arial"_s, 14, {});
}
} // namespace

class TestSticker : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Members are destroyed in reverse order, so sticker goes before the settings and pickers
        // it was built from.
        Settings settings;
        FontPicker fonts;
        ColorPicker colors;
        std::unique_ptr<TStickerForm> sticker;

        // Built on demand so a test can set Settings first; the form reads them when it is
        // constructed.
        TStickerForm& build()
        {
            sticker = std::make_unique<TStickerForm>(settings, fonts, colors);
            return *sticker;
        }
    };

private slots:
    void emptyNoteShowsAHintAtAFindableSize()
    {
        Fixture f;
        TStickerForm& sticker = f.build();
        QVERIFY(!sticker.isVisible());
        sticker.show();
        QVERIFY(sticker.width() >= 120);
        QVERIFY(sticker.height() >= 60);
        QCOMPARE(sticker.StickerLabel->geometry(), sticker.rect());
        QCOMPARE(sticker.StickerLabel->text(), u"Right-click to write a note"_s);
        QCOMPARE(sticker.pos(), QPoint(0, 0));
        QCOMPARE(sticker.palette().color(QPalette::Window), QColor(0, 255, 0));
        // The hint is not the note: nothing of it is stored, and a typed text replaces it in the text's colour.
        QVERIFY(f.settings.StickerText.isEmpty());
        f.settings.StickerText = u"x"_s;
        sticker.applyText();
        QCOMPARE(sticker.StickerLabel->text(), u"x"_s);
        // With real text the size follows the text, so a single letter comes out narrower than the
        // hint's 120-pixel minimum.
        QVERIFY(sticker.width() < 120);
        QCOMPARE(sticker.StickerLabel->palette().color(QPalette::WindowText), sticker.noteTextColor());
    }

    // The hint reads on whatever colour the note has (the default green too), and follows a colour changed later.
    void hintReadsOnEveryNoteColour_data()
    {
        QTest::addColumn<QColor>("note");
        // Light, dark, mid-grey and saturated colours, each row named by the colour's hex name.
        for (const QColor& note : {QColor(0, 255, 0), QColor(Qt::yellow), QColor(Qt::white), QColor(Qt::black),
                                   QColor(0, 0, 128), QColor(0x77, 0x77, 0x77), QColor(Qt::red), QColor(Qt::cyan)})
            QTest::newRow(qPrintable(note.name())) << note;
    }

    void hintReadsOnEveryNoteColour()
    {
        QFETCH(QColor, note);
        Fixture f;
        TStickerForm& sticker = f.build();
        sticker.setNoteColor(note);
        const QColor hint = sticker.StickerLabel->palette().color(QPalette::WindowText);
        // Lower bound: the hint's contrast ratio against the note must reach 4.5.
        QVERIFY2(TestSupport::contrast(hint.rgb(), note.rgb()) >= 4.5, qPrintable(hint.name()));
        // A hint, not the note's text: it stays a shade of the note where there is room for one.
        if (TestSupport::contrast(qRgb(0, 0, 0), note.rgb()) > 6 ||
            TestSupport::contrast(qRgb(255, 255, 255), note.rgb()) > 6)
            QVERIFY2(TestSupport::contrast(hint.rgb(), note.rgb()) < 6, qPrintable(hint.name()));
    }

    void sizeFollowsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("longest");
        QTest::newRow("one line") << u"Buy milk"_s << 1 << u"Buy milk"_s;
        QTest::newRow("three lines, CR LF") << u"a\r\nthe longest line\r\nbc"_s << 3 << u"the longest line"_s;
        // A trailing CR LF adds an empty second line that still counts toward the height.
        QTest::newRow("trailing empty line") << u"note\r\n"_s << 2 << u"note"_s;
        // The width must match the advance of the text with its ampersand, so the & is measured as
        // a plain character and not taken as an access key.
        QTest::newRow("ampersand shown as it is") << u"Tom & Jerry"_s << 1 << u"Tom & Jerry"_s;
    }
    void sizeFollowsLines()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(QString, longest);
        Fixture f;
        f.settings.StickerText = text;
        TStickerForm& sticker = f.build();
        sticker.ensureFitted();
        const QFontMetrics metrics(defaultStickerFont());
        const QFontMetricsF exact(defaultStickerFont());
        // The width is whole pixels while the exact advance is fractional, hence a tolerance of
        // under one pixel.
        QVERIFY2(qAbs(sticker.width() - exact.horizontalAdvance(longest)) < 1.0,
                 qPrintable(QString::number(sticker.width())));
        // lineSpacing is height plus leading, so n lines need n heights and n − 1 leadings: for
        // three lines, 3 × lineSpacing − leading.
        QCOMPARE(sticker.height(), lines * metrics.lineSpacing() - metrics.leading());
        // CR LF reaches the label as a bare LF.
        QVERIFY(!sticker.StickerLabel->text().contains(u'\r'));
    }

    void startsWherePlacedAndShownWhenAsked()
    {
        Fixture f;
        f.settings.StickerLeft = 123;
        f.settings.StickerTop = 40;
        f.settings.ShowSticker = true;
        // Stored with red in the low byte: 0x0000FF reads back as pure red in the noteColor check
        // below.
        f.settings.StickerColor = 0x0000FF;
        f.settings.StickerFB = true;
        f.settings.StickerFU = true;
        TStickerForm& sticker = f.build();
        QVERIFY(sticker.isVisible());
        QCOMPARE(sticker.pos(), QPoint(123, 40));
        QCOMPARE(sticker.noteColor(), QColor(255, 0, 0));
        QVERIFY(sticker.noteFont().bold());
        QVERIFY(sticker.noteFont().underline());
        QVERIFY(!sticker.noteFont().italic());
    }

    void applyTextRefits()
    {
        Fixture f;
        f.settings.StickerText = u"first"_s;
        f.settings.ShowSticker = true;
        TStickerForm& sticker = f.build();
        const int oneLine = sticker.height();
        f.settings.StickerText = u"first\r\nsecond"_s;
        // applyText refits a shown sticker at once, and the label keeps the window's size.
        sticker.applyText();
        QCOMPARE(sticker.StickerLabel->text(), u"first\nsecond"_s);
        QVERIFY(sticker.height() > oneLine);
        QCOMPARE(sticker.StickerLabel->size(), sticker.size());

        // Changed while hidden, it comes up fitted to its new text, wholly on the desktop (a long line near the
        // right edge moves it left).
        sticker.hide();
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        // The left edge sits 20 pixels before the desktop's right. After show, the right edge must
        // equal desktop.right(), so the wider sticker has been pushed left rather than left
        // hanging off the desktop.
        sticker.move(desktop.right() - 20, 0);
        f.settings.StickerText = u"a much longer first line\r\nsecond\r\nthird"_s;
        sticker.applyText();
        sticker.show();
        // noteSize is static: the size computed from a font and the raw stored text, CR LF
        // included.
        QCOMPARE(sticker.size(), TStickerForm::noteSize(sticker.noteFont(), f.settings.StickerText));
        QCOMPARE(sticker.StickerLabel->size(), sticker.size());
        QCOMPARE(sticker.geometry().right(), desktop.right());
    }

    void dragKeepsStoredPlaceCurrent()
    {
        Fixture f;
        f.settings.StickerText = u"drag me"_s;
        f.settings.StickerLeft = 100;
        f.settings.StickerTop = 50;
        f.settings.ShowSticker = true;
        TStickerForm& sticker = f.build();
        QLabel& label = *sticker.StickerLabel;

        // Pressed at (10,5) and moved to (15,2), a step of (+5,−3): (100,50) becomes (105,47), and
        // the stored place follows at once.
        sendMouse(label, QEvent::MouseButtonPress, {10, 5}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(label, QEvent::MouseMove, {15, 2}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(sticker.pos(), QPoint(105, 47));
        QCOMPARE(f.settings.StickerLeft, 105);
        QCOMPARE(f.settings.StickerTop, 47);
        // The same local point again: the label now stands 5 further right and 3 higher, so the
        // pointer has travelled another (+5,−3) on screen, giving (110,44).
        sendMouse(label, QEvent::MouseMove, {15, 2}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(sticker.pos(), QPoint(110, 44));
        sendMouse(label, QEvent::MouseButtonRelease, {15, 2}, Qt::LeftButton, Qt::NoButton);

        // A move without a button does not move it, but still records where it stands (moved here by
        // something else, for instance the window manager).
        sticker.move(400, 300);
        sendMouse(label, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(sticker.pos(), QPoint(400, 300));
        QCOMPARE(f.settings.StickerLeft, 400);
        QCOMPARE(f.settings.StickerTop, 300);
    }

    void hideAndCloseTellTheTray()
    {
        Fixture f;
        f.settings.ShowSticker = true;
        TStickerForm& sticker = f.build();
        // After the menu's Hide, ShowSticker stays true: the hiding is signalled, not stored.
        QSignalSpy hidden(&sticker, &TStickerForm::hiddenByUser);
        sticker.StHideItemClick();
        QVERIFY(!sticker.isVisible());
        QCOMPARE(hidden.count(), 1);
        QVERIFY(f.settings.ShowSticker);

        sticker.show();
        // close is accepted but only hides, emitting hiddenByUser a second time.
        QVERIFY(sticker.close());
        QVERIFY(!sticker.isVisible());
        QCOMPARE(hidden.count(), 2);
        // Closing only hides: it can be shown again at the same place.
        sticker.show();
        QVERIFY(sticker.isVisible());
        // Never moved in this test, so it reappears at the (0,0) of untouched Settings.
        QCOMPARE(sticker.pos(), QPoint(0, 0));
    }

    void fontAndColourFromItsMenu()
    {
        Fixture f;
        f.settings.StickerText = u"note"_s;
        f.settings.ShowSticker = true;
        TStickerForm& sticker = f.build();
        QSignalSpy fontChanged(&sticker, &TStickerForm::noteFontChanged);
        QSignalSpy colorChanged(&sticker, &TStickerForm::noteColorChanged);

        QFont chosen(u"DejaVu Sans Mono"_s);
        chosen.setPointSize(24);
        chosen.setUnderline(true);
        chosen.setStrikeOut(true);
        // The fake dialog gives this answer on its next run and records what it was offered.
        FakeFontPicker::setNextAnswer(FontChoice{chosen, QColor(128, 0, 0)});
        sticker.StFontItemClick();
        // It was offered the current note font at the default 14 points.
        QCOMPARE(FakeFontPicker::lastOffered().font.pointSize(), 14);
        QCOMPARE(f.settings.StickerFSize, 24);
        QCOMPARE(f.settings.StickerFName, u"DejaVu Sans Mono"_s);
        QVERIFY(f.settings.StickerFU);
        QVERIFY(f.settings.StickerFS);
        // The chosen font is not bold, so StickerFB is cleared; the colour 128 is QColor(128,0,0)
        // in the red-in-low-byte form.
        QVERIFY(!f.settings.StickerFB);
        QCOMPARE(f.settings.StickerFColor, 128);
        // The sticker is refitted to the new font around the same text.
        QCOMPARE(sticker.size(), TStickerForm::noteSize(chosen, u"note"_s));
        QCOMPARE(fontChanged.count(), 1);

        // A cancelled dialog: nothing is stored and no signal is sent.
        FakeFontPicker::setNextAnswer(std::nullopt);
        sticker.StFontItemClick();
        QCOMPARE(f.settings.StickerFSize, 24);
        QCOMPARE(fontChanged.count(), 1);

        FakeColorPicker::setNextAnswer(QColor(255, 255, 255));
        sticker.StColorItemClick();
        QCOMPARE(f.settings.StickerColor, 0xFFFFFF);
        QCOMPARE(sticker.palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(colorChanged.count(), 1);
        // Cancelling the colour dialog likewise keeps white and sends no second signal.
        FakeColorPicker::setNextAnswer(std::nullopt);
        sticker.StColorItemClick();
        QCOMPARE(f.settings.StickerColor, 0xFFFFFF);
        QCOMPARE(colorChanged.count(), 1);
    }

    void destructionAsksToSave()
    {
        Fixture f;
        f.settings.StickerFName = u"DejaVu Serif"_s;
        TStickerForm& sticker = f.build();
        int saves = 0;
        QString nameAtSave;
        // The slot reads the settings at the moment of the signal, showing they still hold the
        // note's values while the form is destroyed.
        connect(&sticker, &TStickerForm::saveRequested, this, [&] {
            ++saves;
            nameAtSave = f.settings.StickerFName;
        });
        // Destroying the form emits saveRequested exactly once.
        f.sticker.reset();
        QCOMPARE(saves, 1);
        QCOMPARE(nameAtSave, u"DejaVu Serif"_s);
    }
};

QTEST_MAIN(TestSticker)
#include "test_sticker.moc"
