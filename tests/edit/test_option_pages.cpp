// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The option pages of the Properties dialog ("Parameters", "Sticker", "Connection"), driven as a user would:
// clicks and keys on controls found by name, with the sound player, the file, font and colour dialogs faked.
#include "desk/desk_style.h"
#include "edit/check_frame.h"
#include "edit/connect_page.h"
#include "edit/edit_pictures.h"
#include "edit/open_file_dialog.h"
#include "edit/param_page.h"
#include "edit/spin_edit.h"
#include "edit/sticker_page.h"
#include "tests/edit/edit_fixture.h"

#include "tests/support/fake_dialogs.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {
// Tab indices of cfgPageControl, passed to setCurrentIndex and widget(); as a plain enum they
// convert to int, which the int data columns rely on.
enum Page
{
    ParamPageIndex = 1,
    StickerPageIndex = 2,
    ConnectPageIndex = 3,
};

// findChild searches all descendants by object name, so controls nested inside panels are found
// from the form. An absent name logs a warning naming it and returns a null pointer, so the log
// shows which name was not found.
template <typename T = QWidget> T* child(const QWidget& root, const QString& name)
{
    T* w = root.findChild<T*>(name);
    if (!w)
        qWarning("no control named %s", qPrintable(name));
    return w;
}

// Returns, in the order given, the names whose controls exist and are enabled, and adds "missing:"
// plus the name for one no child has, so a renamed control shows as a mismatch in a QCOMPARE.
// Example: names {a, b, c} with b disabled and c absent give {a, missing:c}.
QStringList enabledNames(const QWidget& root, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names) {
        auto* w = root.findChild<QWidget*>(name);
        if (!w)
            out << u"missing:"_s + name;
        else if (w->isEnabled())
            out << name;
    }
    return out;
}

// The controls of a chime panel that its rules switch, by the panel's key ("15", "30", "1h").
struct PanelNames
{
    // Object names of one panel's check box, radios, file edit, browse and test buttons, and its
    // "&Repeat" box, which stays empty except for the hourly panel.
    QString check, sound, talk, edit, browse, test, repeat;

    // The order matches the one enabledNames keeps, so a fully enabled panel compares equal to
    // all(). The check box is left out because it stays enabled in every state and is checked on
    // its own.
    QStringList all() const
    {
        QStringList names = {sound, talk, test, edit, browse};
        if (!repeat.isEmpty())
            names << repeat;
        return names;
    }
    // The controls still enabled when the panel is ticked with "Talk" chosen: both radios and the
    // test button, in the same relative order as in all().
    QStringList onTalk() const { return {sound, talk, test}; }
};

// Builds the names from the key. For "30": Alarm30mCheckBox, cfgAlarm30SoundRadio,
// cfgAlarm30TalkRadio, cfgS30Edit, cfgS30Button, Alarm30mTestButton and no repeat box. For "1h"
// the check and test names drop the "m" (Alarm1hCheckBox), and repeat is cfgAlarmRepeatCheckBox.
PanelNames panelNames(const QString& key)
{
    PanelNames p;
    p.check = key == u"1h"_s ? u"Alarm1hCheckBox"_s : u"Alarm"_s + key + u"mCheckBox"_s;
    p.sound = u"cfgAlarm"_s + key + u"SoundRadio"_s;
    p.talk = u"cfgAlarm"_s + key + u"TalkRadio"_s;
    p.edit = u"cfgS"_s + key + u"Edit"_s;
    p.browse = u"cfgS"_s + key + u"Button"_s;
    p.test = key == u"1h"_s ? u"Alarm1hTestButton"_s : u"Alarm"_s + key + u"mTestButton"_s;
    if (key == u"1h"_s)
        p.repeat = u"cfgAlarmRepeatCheckBox"_s;
    return p;
}

void click(QWidget* w)
{
    QVERIFY(w);
    // The widget must be visible, so callers switch to its page first. The click lands at x =
    // min(8, width / 2): 8 for a 200-pixel-wide box, 5 for a 10-pixel one.
    QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    // Near the left edge: a check box or radio button answers only over its mark and its text.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
}

// Replaces the whole text of a number field with `typed` as the user would.
void retype(SpinEdit* field, const QString& typed)
{
    // The field takes the focus so the keys go through its editing. selectAll then Backspace
    // empties it, and keyClicks types one key at a time, so each character meets the field's input
    // checks, as the "letters are refused" row of numberFields relies on.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
}

// Renders the widget and its children at twice its size with a device pixel ratio of 2. Painting
// uses logical coordinates, and the image holds two pixels per logical pixel each way, so callers
// halve or double coordinates. The transparent fill leaves unpainted pixels at alpha 0, which
// callers count as no ink.
QImage render(QWidget* w)
{
    QImage image(w->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    w->render(&painter, {}, {}, QWidget::DrawChildren);
    return image;
}

// Settings whose every value on these pages differs from its default.
void fillDistinct(Settings& s)
{
    s.Ding15 = true;
    s.Ding30 = true;
    s.Ding1h = true;
    s.Sound15 = true;
    // Sound30 is the one chime left on "Talk", so the half-hour panel shows a different choice
    // from the other two.
    s.Sound30 = false;
    s.Sound1h = true;
    s.Repeat = true;
    s.File15 = u"/sounds/quarter.wav"_s;
    s.File30 = u"/sounds/half.wav"_s;
    s.File1h = u"/sounds/hour.wav"_s;
    s.SoundFile = u"/sounds/event.wav"_s;
    s.Sound = false;
    s.Show = false;
    s.User = u"alice"_s;
    // The password holds a space and an ampersand, and must come back exactly as stored.
    s.Pas = u"s3cret & more"_s;
    s.Server = u"pop.example.org"_s;
    s.Port = 995;
    s.Timeout = 4;
    s.SyncServer = u"time.example.net"_s;
    s.SyncPort = 3737;
    s.SyncTimeout = 2;
    s.SMTPServer = u"smtp.example.org"_s;
    s.SMTPPort = 587;
    s.ReturnAddress = u"alice@example.org"_s;
    s.BreakRC = true;
    s.CAFile = u"/etc/private-ca.pem"_s;
    s.ShowSticker = true;
    // The note uses a CR LF break; fillingAndTakingOver expects the memo to show it as a single
    // newline.
    s.StickerText = u"Buy milk\r\nCall Bob"_s;
}
} // namespace

// Every test builds its own EditFixture and opens the dialog with e.open(), so no form or setting
// carries over from one test to the next.
class TestOptionPages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A hook a failed test did not use must not answer the next test's dialog.
        FakeOpenFileDialog::setNextAnswer(std::nullopt);
        (void)OpenFileDialog(u"x"_s).run(nullptr);
        FakeFontPicker::setNextAnswer(std::nullopt);
        (void)FontPicker().run(nullptr, {});
        FakeColorPicker::setNextAnswer(std::nullopt);
        (void)ColorPicker().run(nullptr, {});
    }

    // Reads each caption through the generic "text" property, so labels, check boxes, radios and
    // buttons share one loop; the & marks the access key that accessKeys drives.
    void captionsAndHints()
    {
        EditFixture e;
        TcfgForm& form = e.open();
        const QList<std::pair<QString, QString>> captions = {
            {u"Alarm15mCheckBox"_s, u"At 1&5 and 45 minutes"_s},
            {u"cfgAlarm15SoundRadio"_s, u"&Sound"_s},
            {u"cfgAlarm15TalkRadio"_s, u"&Talk"_s},
            {u"S15Label"_s, u"Sound &file"_s},
            {u"Alarm30mCheckBox"_s, u"At &30 minutes"_s},
            {u"cfgAlarm30SoundRadio"_s, u"S&ound"_s},
            {u"cfgAlarm30TalkRadio"_s, u"T&alk"_s},
            {u"S30Label"_s, u"Sound f&ile"_s},
            {u"Alarm1hCheckBox"_s, u"&Hourly"_s},
            {u"cfgAlarm1hSoundRadio"_s, u"So&und"_s},
            {u"cfgAlarm1hTalkRadio"_s, u"Tal&k"_s},
            {u"cfgAlarmRepeatCheckBox"_s, u"&Repeat"_s},
            {u"S1hLabel"_s, u"Sound fi&le"_s},
            {u"SELabel"_s, u"&Default sound file"_s},
            {u"cfgSoundCheckBox"_s, u"Sou&nd"_s},
            {u"cfgShowMessageCheckBox"_s, u"Show notifi&cations"_s},
            {u"cfgShowStickerCheckBox"_s, u"&Show sticker on startup"_s},
            {u"cfgStickerFontButton"_s, u"&Font..."_s},
            {u"cfgStickerColorButton"_s, u"&Color..."_s},
            {u"UserLabel"_s, u"&User"_s},
            {u"PasLabel"_s, u"Pass&word"_s},
            {u"HostLabel"_s, u"&Host"_s},
            {u"PortLabel"_s, u"&Port"_s},
            {u"MMRetAddress"_s, u"R&eturn address"_s},
            {u"Label2"_s, u"H&ost"_s},
            {u"Label3"_s, u"Po&rt"_s},
            {u"ToLabel"_s, u"Ti&meOut"_s},
            {u"TominLabel"_s, u"min."_s},
            {u"SyncHostLabel"_s, u"Ho&st"_s},
            {u"SyncPortLabel"_s, u"Por&t"_s},
            {u"SyncTOutLabel"_s, u"T&imeOut"_s},
            {u"SyncTominLabel"_s, u"min."_s},
            {u"BreakRCCheckBox"_s, u"Brea&k remote connection"_s},
        };
        for (const auto& [name, text] : captions) {
            QObject* o = form.findChild<QObject*>(name);
            QVERIFY2(o, qPrintable(name));
            QCOMPARE(o->property("text").toString(), text);
        }
        // The four browse buttons and the four test buttons are QToolButtons, and their tool tips
        // must match exactly.
        for (const QString& name : {u"cfgS15Button"_s, u"cfgS30Button"_s, u"cfgS1hButton"_s, u"cfgSMainButton"_s})
            QCOMPARE(child<QToolButton>(form, name)->toolTip(), u"Browse"_s);
        for (const QString& name :
             {u"Alarm15mTestButton"_s, u"Alarm30mTestButton"_s, u"Alarm1hTestButton"_s, u"cfgTestButton"_s})
            QCOMPARE(child<QToolButton>(form, name)->toolTip(), u"Test"_s);

        // The headings of the pages, bold, each with its rule.
        const QStringList headings = {u"Alarms"_s,
                                      u"Events"_s,
                                      u"Note"_s,
                                      u"Incoming mail"_s,
                                      u"Outcoming mail"_s,
                                      u"Mail servers timeout"_s,
                                      u"Time synchronization"_s,
                                      u"Remote connection"_s,
                                      u"Calendar"_s};
        QStringList found;
        // Only bold labels of the three sheets are collected, in the order findChildren returns
        // them, so the comparison fixes both the set of headings and their order.
        for (QWidget* page : {static_cast<QWidget*>(form.cfgParamSheet), static_cast<QWidget*>(form.cfgStickerSheet),
                              static_cast<QWidget*>(form.cfgConnectSheet)}) {
            for (QLabel* label : page->findChildren<QLabel*>()) {
                if (label->font().bold())
                    found << label->text();
            }
        }
        QCOMPARE(found, headings);

        // Each chime panel is framed, with its check box as the frame's title; the radio pairs are one choice
        // per panel.
        for (const QString& key : {u"15"_s, u"30"_s, u"1h"_s}) {
            // For each key, cfgAlarm<key>Panel must have that panel's check box as its title box
            // and the sound radio as a direct child. Width and height are checked only as lower
            // bounds.
            auto* panel = child<CheckFrame>(form, u"cfgAlarm"_s + key + u"Panel"_s);
            QVERIFY(panel);
            QCOMPARE(panel->titleBox()->objectName(), panelNames(key).check);
            QCOMPARE(child<QWidget>(form, panelNames(key).sound)->parentWidget(), panel);
            QVERIFY(panel->width() >= 465);
            QVERIFY(panel->height() >= 65);
        }
        // The memo is checked only against a minimum size, and the five pictures Image1 to Image5
        // must be exactly 32 by 32.
        QVERIFY(form.cfgStickerSheet->cfgStickerMemo->width() >= 497);
        QVERIFY(form.cfgStickerSheet->cfgStickerMemo->height() >= 273);
        for (int i = 1; i <= 5; ++i) {
            auto* image = child<PictureView>(form, u"Image%1"_s.arg(i));
            QVERIFY(image);
            QCOMPARE(image->size(), QSize(32, 32));
        }
    }

    void panelTitleSitsOnTheFrameLine()
    {
        EditFixture e;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(ParamPageIndex);
        CheckFrame* panel = form.cfgParamSheet->cfgAlarm30Panel;
        const QRect title = panel->titleBox()->geometry();
        const QImage image = render(panel);
        // Scans one column of the 2x image from the top and returns the logical y of the first
        // pixel with any alpha, or -1 when the column is blank. Example: first ink at image row 21
        // gives 10.
        const auto topmostInk = [&image](int x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qAlpha(image.pixel(x, y)) > 0)
                    return y / 2;
            }
            return -1;
        };
        // Right of the title the frame's upper line runs through the title's height; behind the title it is left
        // open.
        const int line = topmostInk((panel->width() - 20) * 2);
        // The line must lie at least 2 pixels inside the title's height. Example: a title spanning
        // 0 to 17 accepts a line from 2 to 15.
        QVERIFY2(line >= title.top() + 2 && line <= title.bottom() - 2,
                 qPrintable(u"line at %1, title %2-%3"_s.arg(line).arg(title.top()).arg(title.bottom())));
        // With the title hidden, ink at the line's height behind the title could only be the frame
        // line itself, so every third logical column there must stay transparent. The title is
        // shown again before the checks.
        panel->titleBox()->hide();
        const QImage titleless = render(panel);
        panel->titleBox()->show();
        for (int x = title.left(); x <= title.right(); x += 3)
            QCOMPARE(qAlpha(titleless.pixel(x * 2, line * 2)), 0);
    }

    void picturesAreDrawn()
    {
        // Each group picture of the Connection page is drawn, and no two are alike.
        QList<QImage> images;
        // Each picture is drawn into its own image and must ink more than an eighth of its pixels;
        // at 32 by 32 logical pixels that is over 512 of 4096. QImage equality compares pixel
        // data, so no picture may match an earlier one.
        for (EditPictures::Picture picture : {EditPictures::Picture::IncomingMail, EditPictures::Picture::OutgoingMail,
                                              EditPictures::Picture::MailTimeout, EditPictures::Picture::TimeSync,
                                              EditPictures::Picture::RemoteConnection}) {
            PictureView view(picture, 32);
            const QImage image = render(&view);
            int inked = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    inked += qAlpha(image.pixel(x, y)) > 0;
            }
            QVERIFY2(inked > image.width() * image.height() / 8, qPrintable(QString::number(inked)));
            QVERIFY(!images.contains(image));
            images << image;
        }
    }

    void tabOrder_data()
    {
        QTest::addColumn<QStringList>("order");
        // One row per page, named by the tag that tabOrder maps to a page index. Each list is the
        // Tab sequence on that page from its first control, ending on cfgOkButton, where the focus
        // leaves the page.
        QTest::newRow("Parameters") << QStringList{u"Alarm15mCheckBox"_s,
                                                   u"cfgAlarm15SoundRadio"_s,
                                                   u"cfgS15Edit"_s,
                                                   u"cfgS15Button"_s,
                                                   u"Alarm15mTestButton"_s,
                                                   u"Alarm30mCheckBox"_s,
                                                   u"cfgAlarm30SoundRadio"_s,
                                                   u"cfgS30Edit"_s,
                                                   u"cfgS30Button"_s,
                                                   u"Alarm30mTestButton"_s,
                                                   u"Alarm1hCheckBox"_s,
                                                   u"cfgAlarm1hSoundRadio"_s,
                                                   u"cfgS1hEdit"_s,
                                                   u"cfgS1hButton"_s,
                                                   u"Alarm1hTestButton"_s,
                                                   u"cfgAlarmRepeatCheckBox"_s,
                                                   u"cfgSMainEdit"_s,
                                                   u"cfgSMainButton"_s,
                                                   u"cfgTestButton"_s,
                                                   u"cfgSoundCheckBox"_s,
                                                   u"cfgShowMessageCheckBox"_s,
                                                   u"cfgShowMissedCheckBox"_s,
                                                   u"cfgDesktopNotifyCheckBox"_s,
                                                   u"cfgAutostartCheckBox"_s,
                                                   u"cfgOkButton"_s};
        QTest::newRow("Sticker") << QStringList{u"cfgShowStickerCheckBox"_s, u"cfgStickerMemo"_s,
                                                u"cfgStickerFontButton"_s, u"cfgStickerColorButton"_s,
                                                u"cfgOkButton"_s};
        QTest::newRow("Connection") << QStringList{u"cfgUserEdit"_s,     u"cfgPasswordEdit"_s,   u"cfgHostEdit"_s,
                                                   u"cfgPortEdit"_s,     u"cfgRetAddressEdit"_s, u"cfgSMTPHostEdit"_s,
                                                   u"cfgSMTPPortEdit"_s, u"cfgCAFileEdit"_s,     u"cfgCAFileButton"_s,
                                                   u"cfgTimeoutEdit"_s,  u"SyncHostComboBox"_s,  u"SyncPortEdit"_s,
                                                   u"SyncTOutEdit"_s,    u"BreakRCCheckBox"_s,   u"cfgOkButton"_s};
    }
    void tabOrder()
    {
        QFETCH(QStringList, order);
        EditFixture e;
        // Every control enabled, the sound radios chosen.
        e.f.settings.Ding15 = e.f.settings.Ding30 = e.f.settings.Ding1h = true;
        e.f.settings.Sound15 = e.f.settings.Sound30 = e.f.settings.Sound1h = true;
        TcfgForm& form = e.open();
        // The data tag picks the page, so the rows must keep the tags "Parameters" and "Sticker";
        // any other tag opens the Connection page.
        const QLatin1StringView tag(QTest::currentDataTag());
        form.cfgPageControl->setCurrentIndex(tag == "Parameters"_L1 ? ParamPageIndex
                                             : tag == "Sticker"_L1  ? StickerPageIndex
                                                                    : ConnectPageIndex);
        // Keyboard focus and Tab act only in the active window, so the test waits for the form to
        // be activated before setting the focus.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* first = child(form, order.first());
        first->setFocus();
        for (qsizetype i = 1; i < order.size(); ++i) {
            // Each Tab goes to whatever holds the focus now, as the keyboard would deliver it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QWidget* wanted = child(form, order[i]);
            // Focus on a child of the wanted control also counts, for controls whose inner widget
            // takes the focus. The message names the wanted control, the one before it and the
            // widget that actually has the focus.
            QVERIFY2(
                focus == wanted || wanted->isAncestorOf(focus),
                qPrintable(order[i] + u" wanted after "_s + order[i - 1] + u", focus on "_s + focus->objectName()));
        }
    }

    void accessKeys_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("target");
        // Qt::Key is stored as int because the column is declared int; accessKeys casts it back.
        const auto row = [](const char* tag, int page, Qt::Key key, const QString& target) {
            QTest::newRow(tag) << page << int(key) << target;
        };
        // Each row's tag shows the caption with its &, the key is the letter after it, and the
        // target is the control that must get the focus. For a label such as "Sound &file" the
        // target is the edit it names, not the label. One letter can serve on two pages, as S for
        // "&Sound" and "&Show sticker", because each row opens its own page.
        row("At 1&5", ParamPageIndex, Qt::Key_5, u"Alarm15mCheckBox"_s);
        row("&Sound", ParamPageIndex, Qt::Key_S, u"cfgAlarm15SoundRadio"_s);
        row("&Talk", ParamPageIndex, Qt::Key_T, u"cfgAlarm15TalkRadio"_s);
        row("Sound &file", ParamPageIndex, Qt::Key_F, u"cfgS15Edit"_s);
        row("At &30", ParamPageIndex, Qt::Key_3, u"Alarm30mCheckBox"_s);
        row("S&ound", ParamPageIndex, Qt::Key_O, u"cfgAlarm30SoundRadio"_s);
        row("T&alk", ParamPageIndex, Qt::Key_A, u"cfgAlarm30TalkRadio"_s);
        row("Sound f&ile", ParamPageIndex, Qt::Key_I, u"cfgS30Edit"_s);
        row("&Hourly", ParamPageIndex, Qt::Key_H, u"Alarm1hCheckBox"_s);
        row("So&und", ParamPageIndex, Qt::Key_U, u"cfgAlarm1hSoundRadio"_s);
        row("Tal&k", ParamPageIndex, Qt::Key_K, u"cfgAlarm1hTalkRadio"_s);
        row("&Repeat", ParamPageIndex, Qt::Key_R, u"cfgAlarmRepeatCheckBox"_s);
        row("Sound fi&le", ParamPageIndex, Qt::Key_L, u"cfgS1hEdit"_s);
        row("&Default sound file", ParamPageIndex, Qt::Key_D, u"cfgSMainEdit"_s);
        row("Sou&nd", ParamPageIndex, Qt::Key_N, u"cfgSoundCheckBox"_s);
        row("Show notifi&cations", ParamPageIndex, Qt::Key_C, u"cfgShowMessageCheckBox"_s);
        row("Show &missed events", ParamPageIndex, Qt::Key_M, u"cfgShowMissedCheckBox"_s);
        row("&Show sticker", StickerPageIndex, Qt::Key_S, u"cfgShowStickerCheckBox"_s);
        row("&User", ConnectPageIndex, Qt::Key_U, u"cfgUserEdit"_s);
        row("Pass&word", ConnectPageIndex, Qt::Key_W, u"cfgPasswordEdit"_s);
        row("&Host", ConnectPageIndex, Qt::Key_H, u"cfgHostEdit"_s);
        row("&Port", ConnectPageIndex, Qt::Key_P, u"cfgPortEdit"_s);
        row("R&eturn address", ConnectPageIndex, Qt::Key_E, u"cfgRetAddressEdit"_s);
        row("H&ost", ConnectPageIndex, Qt::Key_O, u"cfgSMTPHostEdit"_s);
        row("Po&rt", ConnectPageIndex, Qt::Key_R, u"cfgSMTPPortEdit"_s);
        row("Ti&meOut", ConnectPageIndex, Qt::Key_M, u"cfgTimeoutEdit"_s);
        row("&CA certificate file", ConnectPageIndex, Qt::Key_C, u"cfgCAFileEdit"_s);
        row("Ho&st", ConnectPageIndex, Qt::Key_S, u"SyncHostComboBox"_s);
        row("Por&t", ConnectPageIndex, Qt::Key_T, u"SyncPortEdit"_s);
        row("T&imeOut", ConnectPageIndex, Qt::Key_I, u"SyncTOutEdit"_s);
        row("Brea&k", ConnectPageIndex, Qt::Key_K, u"BreakRCCheckBox"_s);
    }
    void accessKeys()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(QString, target);
        EditFixture e;
        e.f.settings.Ding15 = e.f.settings.Ding30 = e.f.settings.Ding1h = true;
        e.f.settings.Sound15 = e.f.settings.Sound30 = e.f.settings.Sound1h = true;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(page);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The focus starts on the OK button, so focus found elsewhere afterwards came from the
        // access key.
        form.cfgOkButton->setFocus();
        // Alt plus the letter is sent to the form, as the keyboard delivers it to the active
        // window.
        QTest::keyClick(&form, Qt::Key(key), Qt::AltModifier);
        QWidget* focus = QApplication::focusWidget();
        QWidget* expected = child(form, target);
        QVERIFY(focus);
        QVERIFY2(focus == expected || expected->isAncestorOf(focus), qPrintable(focus->objectName()));
    }

    void fillingAppliesTheRules_data()
    {
        QTest::addColumn<bool>("ding");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("mainSound");
        // Each row sets all three chimes alike. In "off" the sound flags are true but the panels
        // are off, so no panel control may be enabled. The other rows tick the panels with "Talk"
        // or the sound file chosen, and the last one also turns the default sound off.
        QTest::newRow("off") << false << true << true;
        QTest::newRow("on, talking") << true << false << true;
        QTest::newRow("on, sound file") << true << true << false;
    }
    void fillingAppliesTheRules()
    {
        QFETCH(bool, ding);
        QFETCH(bool, sound);
        QFETCH(bool, mainSound);
        EditFixture e;
        Settings& s = e.f.settings;
        s.Ding15 = s.Ding30 = s.Ding1h = ding;
        s.Sound15 = s.Sound30 = s.Sound1h = sound;
        s.Sound = mainSound;
        TcfgForm& form = e.open();
        for (const QString& key : {u"15"_s, u"30"_s, u"1h"_s}) {
            const PanelNames p = panelNames(key);
            QCOMPARE(child<QCheckBox>(form, p.check)->isChecked(), ding);
            QCOMPARE(child<QRadioButton>(form, p.sound)->isChecked(), sound);
            QCOMPARE(child<QRadioButton>(form, p.talk)->isChecked(), !sound);
            // Off gives no enabled controls, sound gives all(), talk gives onTalk(). Example, row
            // "on, talking", key "15": cfgAlarm15SoundRadio, cfgAlarm15TalkRadio,
            // Alarm15mTestButton.
            const QStringList expected = !ding ? QStringList() : sound ? p.all() : p.onTalk();
            QCOMPARE(enabledNames(form, p.all()), expected);
            // The check box itself is always usable.
            QVERIFY(child(form, p.check)->isEnabled());
        }
        // The default sound's edit, browse and test buttons follow the Sound setting alone,
        // whatever the chimes.
        const QStringList mainControls = {u"cfgSMainEdit"_s, u"cfgSMainButton"_s, u"cfgTestButton"_s};
        QCOMPARE(enabledNames(form, mainControls), mainSound ? mainControls : QStringList());
    }

    void clickingKeepsTheRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("quarter") << u"15"_s;
        QTest::newRow("half") << u"30"_s;
        QTest::newRow("hour") << u"1h"_s;
    }
    // Walks one panel through ticked, sound, talk, unticked and ticked-again states by real
    // clicks, checking the enabled set after each step.
    void clickingKeepsTheRules()
    {
        QFETCH(QString, key);
        EditFixture e;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(ParamPageIndex);
        const PanelNames p = panelNames(key);
        // Off and talking, as a first start has it.
        QCOMPARE(enabledNames(form, p.all()), QStringList());

        // Ticking while talk is still chosen enables only the two radios and the test button.
        click(child(form, p.check));
        QCOMPARE(enabledNames(form, p.all()), p.onTalk());
        // Choosing the sound enables the file edit and its browse button ("&Repeat" too, in the hourly panel).
        click(child(form, p.sound));
        QCOMPARE(enabledNames(form, p.all()), p.all());
        click(child(form, p.talk));
        QCOMPARE(enabledNames(form, p.all()), p.onTalk());
        // Unticking disables every control of the panel; ticking it again while talking leaves the file controls
        // disabled.
        click(child(form, p.check));
        QCOMPARE(enabledNames(form, p.all()), QStringList());
        click(child(form, p.check));
        QCOMPARE(enabledNames(form, p.all()), p.onTalk());
        // With sound chosen, unticking disables everything. Ticking again restores all(), because
        // the radio keeps its choice while the panel is off.
        click(child(form, p.sound));
        click(child(form, p.check));
        QCOMPARE(enabledNames(form, p.all()), QStringList());
        click(child(form, p.check));
        QCOMPARE(enabledNames(form, p.all()), p.all());

        // The other panels did not move.
        for (const QString& other : {u"15"_s, u"30"_s, u"1h"_s}) {
            if (other != key)
                QCOMPARE(enabledNames(form, panelNames(other).all()), QStringList());
        }
        // Nothing reaches the settings before OK.
        QVERIFY(!e.f.settings.Ding15 && !e.f.settings.Ding30 && !e.f.settings.Ding1h);
    }

    // The fixture starts with Sound on, so all three default-sound controls are enabled before the
    // first click; each click switches the set between all and none.
    void soundCheckBoxSwitchesTheDefaultSound()
    {
        EditFixture e;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(ParamPageIndex);
        const QStringList controls = {u"cfgSMainEdit"_s, u"cfgSMainButton"_s, u"cfgTestButton"_s};
        QCOMPARE(enabledNames(form, controls), controls);
        click(child(form, u"cfgSoundCheckBox"_s));
        QCOMPARE(enabledNames(form, controls), QStringList());
        // The notification box has nothing to do with it.
        QVERIFY(child(form, u"cfgShowMessageCheckBox"_s)->isEnabled());
        click(child(form, u"cfgSoundCheckBox"_s));
        QCOMPARE(enabledNames(form, controls), controls);
    }

    void testButtons_data()
    {
        QTest::addColumn<QString>("button");
        // Each row names the test button, the radio clicked before it, the file edit typed into,
        // and the log the fake sound output must hold once all playback has ended.
        QTest::addColumn<QString>("choose"); // the radio chosen before the test, or none
        QTest::addColumn<QString>("edit");   // the file edit typed into, or none
        QTest::addColumn<QStringList>("played");
        const QString typed = u"/typed/now.wav"_s;
        const auto said = [](const QString& last) {
            // A talking chime must log two recordings played and waited for. The quarter and half
            // chimes then log one more played without waiting; the hourly talk logs only the two.
            // The recording names are taken as they stand.
            QStringList lines = {u"RecordingAndWait NUDWTIS ended"_s, u"RecordingAndWait NUDW10 ended"_s};
            if (!last.isEmpty())
                lines << u"RecordingAndGoOn "_s + last + u" ended"_s;
            return lines;
        };
        // A sound-file test must log the typed file, played once without waiting.
        const QString once = u"FileAndGoOn "_s + typed + u" ended"_s;
        QTest::newRow("quarter, talk") << u"Alarm15mTestButton"_s << u"cfgAlarm15TalkRadio"_s << QString()
                                       << said(u"NUDW15M"_s);
        QTest::newRow("half, talk") << u"Alarm30mTestButton"_s << u"cfgAlarm30TalkRadio"_s << QString()
                                    << said(u"NUDW30M"_s);
        QTest::newRow("hour, talk") << u"Alarm1hTestButton"_s << u"cfgAlarm1hTalkRadio"_s << QString() << said({});
        QTest::newRow("quarter, sound") << u"Alarm15mTestButton"_s << u"cfgAlarm15SoundRadio"_s << u"cfgS15Edit"_s
                                        << QStringList{once};
        QTest::newRow("half, sound") << u"Alarm30mTestButton"_s << u"cfgAlarm30SoundRadio"_s << u"cfgS30Edit"_s
                                     << QStringList{once};
        // "&Repeat" is ticked (stored so): the test plays the file once all the same.
        QTest::newRow("hour, sound") << u"Alarm1hTestButton"_s << u"cfgAlarm1hSoundRadio"_s << u"cfgS1hEdit"_s
                                     << QStringList{once};
        QTest::newRow("default sound") << u"cfgTestButton"_s << QString() << u"cfgSMainEdit"_s << QStringList{once};
        // The half-hour panel with the sound chosen but no file typed: testButtons does not set
        // File30, and the row expects nothing played.
        QTest::newRow("empty file") << u"Alarm30mTestButton"_s << u"cfgAlarm30SoundRadio"_s << QString()
                                    << QStringList();
    }
    void testButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, choose);
        QFETCH(QString, edit);
        QFETCH(QStringList, played);
        EditFixture e;
        Settings& s = e.f.settings;
        s.Ding15 = s.Ding30 = s.Ding1h = true;
        s.Repeat = true;
        // The stored choices are the other way round, and the stored files other files: a test uses what the
        // page shows now.
        s.Sound15 = s.Sound30 = s.Sound1h = choose.contains(u"Talk"_s);
        // Quarter and hour get a stored path other than the one typed, so a log naming the typed
        // path shows the test used the edit's text.
        s.File1h = s.File15 = u"/stored.wav"_s;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(ParamPageIndex);
        // The default-sound row clicks no radio, having none.
        if (!choose.isEmpty())
            click(child(form, choose));
        if (!edit.isEmpty()) {
            auto* field = child<QLineEdit>(form, edit);
            field->clear();
            QTest::keyClicks(field, u"/typed/now.wav"_s);
        }
        click(child(form, button));
        // finishAll ends every pending playback, so the waited-for and following sounds complete
        // and their "ended" lines reach the log.
        e.soundOutput.finishAll();
        QCOMPARE(e.soundOutput.log(), played);
        // A test changes no setting.
        QCOMPARE(s.Sound15, choose.contains(u"Talk"_s));
        QCOMPARE(s.File1h, u"/stored.wav"_s);
    }

    void browseButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit");
        QTest::newRow("quarter") << u"cfgS15Button"_s << u"cfgS15Edit"_s;
        QTest::newRow("half") << u"cfgS30Button"_s << u"cfgS30Edit"_s;
        QTest::newRow("hour") << u"cfgS1hButton"_s << u"cfgS1hEdit"_s;
        QTest::newRow("default") << u"cfgSMainButton"_s << u"cfgSMainEdit"_s;
    }
    void browseButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, edit);
        EditFixture e;
        fillDistinct(e.f.settings);
        // fillDistinct leaves the half-hour chime on "Talk" and the default sound off. These two
        // flags are set so the half-hour and default browse buttons the rows click are enabled.
        e.f.settings.Sound30 = true;
        e.f.settings.Sound = true;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(ParamPageIndex);
        auto* field = child<QLineEdit>(form, edit);
        const QString before = field->text();
        // A non-empty starting text lets the check below show that the chosen path replaced it.
        QVERIFY(!before.isEmpty());

        // The dialog starts with no file name, offering sound files.
        form.WAVOpenDialog.setFileName(u"/left/over.wav"_s);
        FakeOpenFileDialog::setNextAnswer(u"/chosen/bell.wav"_s);
        click(child(form, button));
        QCOMPARE(FakeOpenFileDialog::lastFileName(), QString());
        QCOMPARE(FakeOpenFileDialog::lastFilter(), u"Sound files (*.wav)"_s);
        QCOMPARE(field->text(), u"/chosen/bell.wav"_s);

        // A null answer acts as a cancelled dialog, and the field keeps the path chosen before.
        FakeOpenFileDialog::setNextAnswer(std::nullopt);
        click(child(form, button));
        QCOMPARE(field->text(), u"/chosen/bell.wav"_s);
        // The settings wait for OK.
        QVERIFY(!e.f.settings.SoundFile.contains(u"bell"_s));
        QVERIFY(!e.f.settings.File15.contains(u"bell"_s));
    }

    // Fills every setting with fillDistinct, checks that each control shows its value, and changes
    // every control as a user would. It then checks that nothing reaches the settings until
    // takeOverOptions, after which each setting holds the new value.
    void fillingAndTakingOver()
    {
        EditFixture e;
        Settings& s = e.f.settings;
        fillDistinct(s);
        TcfgForm& form = e.open();
        ParamPage& param = *form.cfgParamSheet;
        ConnectPage& connect = *form.cfgConnectSheet;
        StickerPage& sticker = *form.cfgStickerSheet;

        // Every control shows its setting.
        QVERIFY(param.Alarm15mCheckBox->isChecked() && param.Alarm30mCheckBox->isChecked() &&
                param.Alarm1hCheckBox->isChecked());
        QVERIFY(param.cfgAlarm15SoundRadio->isChecked());
        QVERIFY(param.cfgAlarm30TalkRadio->isChecked());
        QVERIFY(param.cfgAlarm1hSoundRadio->isChecked());
        QVERIFY(param.cfgAlarmRepeatCheckBox->isChecked());
        QCOMPARE(param.cfgS15Edit->text(), s.File15);
        QCOMPARE(param.cfgS30Edit->text(), s.File30);
        QCOMPARE(param.cfgS1hEdit->text(), s.File1h);
        QCOMPARE(param.cfgSMainEdit->text(), s.SoundFile);
        QVERIFY(!param.cfgSoundCheckBox->isChecked());
        QVERIFY(!param.cfgShowMessageCheckBox->isChecked());
        // fillDistinct does not set ShowMissed, and the box shows it ticked; the click below turns
        // it to false.
        QVERIFY(param.cfgShowMissedCheckBox->isChecked());
        QCOMPARE(connect.cfgUserEdit->text(), s.User);
        QCOMPARE(connect.cfgPasswordEdit->text(), s.Pas);
        QCOMPARE(connect.cfgHostEdit->text(), s.Server);
        QCOMPARE(connect.cfgPortEdit->value(), 995);
        QCOMPARE(connect.cfgRetAddressEdit->text(), s.ReturnAddress);
        QCOMPARE(connect.cfgSMTPHostEdit->text(), s.SMTPServer);
        QCOMPARE(connect.cfgSMTPPortEdit->value(), 587);
        QCOMPARE(connect.cfgTimeoutEdit->value(), 4);
        QCOMPARE(connect.SyncHostComboBox->currentText(), s.SyncServer);
        QCOMPARE(connect.SyncPortEdit->value(), 3737);
        QCOMPARE(connect.SyncTOutEdit->value(), 2);
        QVERIFY(connect.BreakRCCheckBox->isChecked());
        QCOMPARE(connect.cfgCAFileEdit->text(), s.CAFile);
        QVERIFY(sticker.cfgShowStickerCheckBox->isChecked());
        QCOMPARE(sticker.cfgStickerMemo->toPlainText(), u"Buy milk\nCall Bob"_s);

        // The user changes every one of them.
        form.cfgPageControl->setCurrentIndex(ParamPageIndex);
        // The quarter chime switches to talk, the half to sound, and the hourly chime is unticked.
        click(param.cfgAlarm15TalkRadio);
        click(param.cfgAlarm30SoundRadio);
        click(param.Alarm1hCheckBox);
        param.cfgS30Edit->setText(u"/new/half.wav"_s);
        click(param.cfgSoundCheckBox);
        param.cfgSMainEdit->setText(u"/new/event.wav"_s);
        click(param.cfgShowMessageCheckBox);
        click(param.cfgShowMissedCheckBox);
        form.cfgPageControl->setCurrentIndex(StickerPageIndex);
        click(sticker.cfgShowStickerCheckBox);
        sticker.cfgStickerMemo->setPlainText(u"Water the plants"_s);
        form.cfgPageControl->setCurrentIndex(ConnectPageIndex);
        connect.cfgUserEdit->setText(u"bob"_s);
        connect.cfgPasswordEdit->setText(u"other"_s);
        connect.cfgHostEdit->setText(u"pop.example.com"_s);
        // Number fields are retyped key by key rather than set, so their input checks run as on
        // real typing.
        retype(connect.cfgPortEdit, u"110"_s);
        connect.cfgRetAddressEdit->setText(u"bob@example.com"_s);
        connect.cfgSMTPHostEdit->setText(u"mail.example.com"_s);
        retype(connect.cfgSMTPPortEdit, u"25"_s);
        retype(connect.cfgTimeoutEdit, u"5"_s);
        // setEditText puts free text into the editable combo without choosing a list entry.
        connect.SyncHostComboBox->setEditText(u"time.example.com"_s);
        retype(connect.SyncPortEdit, u"37"_s);
        retype(connect.SyncTOutEdit, u"1"_s);
        click(connect.BreakRCCheckBox);
        // Unlike the sound browses, the CA browse offers the stored CA path as its file name,
        // which the fake records.
        FakeOpenFileDialog::setNextAnswer(u"/home/bob/ca.crt"_s);
        click(connect.cfgCAFileButton);
        QCOMPARE(FakeOpenFileDialog::lastFileName(), u"/etc/private-ca.pem"_s);

        // Nothing is taken over before OK.
        Settings before;
        // A second fillDistinct rebuilds the values as they were stored, for the comparisons that
        // must show no change.
        fillDistinct(before);
        QCOMPARE(s.User, before.User);
        QCOMPARE(s.Ding1h, true);
        QCOMPARE(s.StickerText, before.StickerText);

        // takeOverOptions copies the controls of every page into the settings.
        form.takeOverOptions();
        QVERIFY(s.Ding15 && s.Ding30 && !s.Ding1h);
        // Sound1h stays true though the hourly chime was unticked: the radio keeps its choice
        // while the panel is off.
        QVERIFY(!s.Sound15 && s.Sound30 && s.Sound1h);
        QVERIFY(s.Repeat);
        // File15 and File1h were not edited, so they keep their stored paths.
        QCOMPARE(s.File15, before.File15);
        QCOMPARE(s.File30, u"/new/half.wav"_s);
        QCOMPARE(s.File1h, before.File1h);
        QCOMPARE(s.SoundFile, u"/new/event.wav"_s);
        QVERIFY(s.Sound && s.Show);
        QCOMPARE(s.StickerText, u"Water the plants"_s);
        QVERIFY(!s.ShowSticker);
        QCOMPARE(s.User, u"bob"_s);
        QCOMPARE(s.Pas, u"other"_s);
        QCOMPARE(s.Server, u"pop.example.com"_s);
        QCOMPARE(s.Port, 110);
        QCOMPARE(s.ReturnAddress, u"bob@example.com"_s);
        QCOMPARE(s.SMTPServer, u"mail.example.com"_s);
        QCOMPARE(s.SMTPPort, 25);
        QCOMPARE(s.Timeout, 5);
        QCOMPARE(s.SyncServer, u"time.example.com"_s);
        QCOMPARE(s.SyncPort, 37);
        QCOMPARE(s.SyncTimeout, 1);
        QVERIFY(!s.BreakRC);
        QCOMPARE(s.CAFile, u"/home/bob/ca.crt"_s);
        QVERIFY(!s.ShowMissed);
        // The settings of other windows are left alone.
        QCOMPARE(s.Index, u"ANameIndex"_s);
        QCOMPARE(s.StickerColor, 65280);
    }

    void numberFields_data()
    {
        // Columns: the field, the value stored before the dialog opens, the text it shows, whether
        // it is retyped and with what, the text once Tab leaves it, and the value takeOverOptions
        // stores. The rows keep timeouts within 1 to 5 and ports within 0 to 65535: a stored
        // timeout of 0 shows 1, a port of 70000 shows 65535, and -5 shows 0.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("retyped");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfterLeaving");
        QTest::addColumn<int>("taken");
        QTest::newRow("timeout of 0") << u"cfgTimeoutEdit"_s << 0 << u"1"_s << false << QString() << u"1"_s << 1;
        QTest::newRow("sync timeout of 9") << u"SyncTOutEdit"_s << 9 << u"5"_s << false << QString() << u"5"_s << 5;
        QTest::newRow("port of 65000") << u"cfgPortEdit"_s << 65000 << u"65000"_s << false << QString() << u"65000"_s
                                       << 65000;
        QTest::newRow("port of 70000") << u"cfgSMTPPortEdit"_s << 70000 << u"65535"_s << false << QString()
                                       << u"65535"_s << 65535;
        QTest::newRow("negative port") << u"SyncPortEdit"_s << -5 << u"0"_s << false << QString() << u"0"_s << 0;
        // An emptied port becomes 0 and an emptied timeout 1, both in the text after leaving and
        // in the value taken.
        QTest::newRow("emptied port") << u"cfgPortEdit"_s << 110 << u"110"_s << true << QString() << u"0"_s << 0;
        QTest::newRow("emptied SMTP port") << u"cfgSMTPPortEdit"_s << 25 << u"25"_s << true << QString() << u"0"_s << 0;
        QTest::newRow("emptied timeout") << u"cfgTimeoutEdit"_s << 3 << u"3"_s << true << QString() << u"1"_s << 1;
        QTest::newRow("emptied sync timeout") << u"SyncTOutEdit"_s << 3 << u"3"_s << true << QString() << u"1"_s << 1;
        QTest::newRow("timeout typed too high") << u"cfgTimeoutEdit"_s << 3 << u"3"_s << true << u"9"_s << u"5"_s << 5;
        QTest::newRow("timeout typed 0") << u"SyncTOutEdit"_s << 3 << u"3"_s << true << u"0"_s << u"1"_s << 1;
        QTest::newRow("port typed too high")
            << u"SyncPortEdit"_s << 37 << u"37"_s << true << u"99999"_s << u"65535"_s << 65535;
        // Typing "5x8-7" keeps only the digits, so 587 is shown and taken.
        QTest::newRow("letters are refused")
            << u"cfgSMTPPortEdit"_s << 25 << u"25"_s << true << u"5x8-7"_s << u"587"_s << 587;
    }
    void numberFields()
    {
        QFETCH(QString, field);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(bool, retyped);
        QFETCH(QString, typed);
        QFETCH(QString, shownAfterLeaving);
        QFETCH(int, taken);
        // Maps each field's object name to the Settings member it edits, so one loop can write the
        // stored value and read back the taken one through a pointer to member.
        const QHash<QString, int Settings::*> members = {{u"cfgPortEdit"_s, &Settings::Port},
                                                         {u"cfgSMTPPortEdit"_s, &Settings::SMTPPort},
                                                         {u"cfgTimeoutEdit"_s, &Settings::Timeout},
                                                         {u"SyncPortEdit"_s, &Settings::SyncPort},
                                                         {u"SyncTOutEdit"_s, &Settings::SyncTimeout}};
        const auto member = members.value(field);
        for (int pass = 0; pass < 2; ++pass) {
            // First OK is pressed while the field still has the focus; then the user leaves the field first.
            const bool leave = pass == 1;
            // Each pass builds a fresh fixture, so the second pass starts from the stored value
            // again.
            EditFixture e;
            e.f.settings.*member = stored;
            TcfgForm& form = e.open();
            form.cfgPageControl->setCurrentIndex(ConnectPageIndex);
            QVERIFY(QTest::qWaitForWindowActive(&form));
            auto* edit = child<SpinEdit>(form, field);
            QCOMPARE(edit->text(), shown);
            // Rows with retyped false keep the loaded text.
            if (retyped)
                retype(edit, typed);
            if (leave) {
                // Tab moves the focus on, and the field must have corrected its text by the time
                // it loses the focus.
                QTest::keyClick(edit, Qt::Key_Tab);
                QVERIFY(!edit->hasFocus());
                QCOMPARE(edit->text(), shownAfterLeaving);
            }
            // Both passes must store the same value, whether or not the field lost the focus
            // first.
            form.takeOverOptions();
            QCOMPARE(e.f.settings.*member, taken);
        }
    }

    // Sends one wheel notch down to cfgPortEdit and SyncHostComboBox while the user edit has the
    // focus. Neither value may change, and the focus must stay where it was.
    void wheelOverANumberFieldChangesNothing()
    {
        EditFixture e;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(ConnectPageIndex);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ConnectPage& page = *form.cfgConnectSheet;
        page.cfgUserEdit->setFocus();
        for (QWidget* w : {static_cast<QWidget*>(page.cfgPortEdit), static_cast<QWidget*>(page.SyncHostComboBox)}) {
            // The arguments are local and global position, no pixel delta, an angle delta of -120
            // (one notch down), no buttons or modifiers, no scroll phase and no inversion.
            QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &wheel);
        }
        // The port must still read 110, and the combo must keep the empty text it starts with, as
        // timeServerList also expects.
        QCOMPARE(page.cfgPortEdit->value(), 110);
        QCOMPARE(page.SyncHostComboBox->currentText(), QString());
        QVERIFY(page.cfgUserEdit->hasFocus());
    }

    void passwordBox()
    {
        EditFixture e;
        e.f.settings.Pas = u"pw"_s;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(ConnectPageIndex);
        auto* edit = child<QLineEdit>(form, u"cfgPasswordEdit"_s);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // Two stars for the two-letter password.
        QCOMPARE(edit->displayText(), u"**"_s);
        // One star for every character typed, and at most 50 characters.
        edit->setFocus();
        // end(false) moves the cursor to the end without selecting, so typing appends to "pw".
        edit->end(false);
        // Sixty letters follow the two stored ones; only 48 are accepted, making 50 characters and
        // 50 stars.
        QTest::keyClicks(edit, QString(60, u'x'));
        QCOMPARE(edit->text(), u"pw"_s + QString(48, u'x'));
        QCOMPARE(edit->displayText(), QString(50, u'*'));
        form.takeOverOptions();
        QCOMPARE(e.f.settings.Pas, u"pw"_s + QString(48, u'x'));

        // A longer password kept from elsewhere survives a visit to the dialog whole.
        EditFixture longer;
        const QString stored(70, u'k');
        longer.f.settings.Pas = stored;
        TcfgForm& second = longer.open();
        QCOMPARE(second.cfgConnectSheet->cfgPasswordEdit->text(), stored);
        second.takeOverOptions();
        QCOMPARE(longer.f.settings.Pas, stored);
    }

    void timeServerList()
    {
        const QStringList& servers = ConnectPage::timeServers();
        // There must be five host names, each unique, lower-case, with a dot and no space.
        QCOMPARE(servers.size(), 5);
        for (const QString& host : servers) {
            QVERIFY2(host.contains(u'.') && !host.contains(u' ') && host == host.toLower(), qPrintable(host));
            QCOMPARE(servers.count(host), 1);
        }
        // Before the setting is loaded the list shows the last name.
        EditFixture e;
        // A ConnectPage built on its own, before any setting is loaded, must show the last list
        // entry.
        ConnectPage bare(e.services());
        QCOMPARE(bare.SyncHostComboBox->currentText(), servers.last());

        // The dialog shows the stored host (none at a first start), offers the five, and takes any text.
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(ConnectPageIndex);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QComboBox* combo = form.cfgConnectSheet->SyncHostComboBox;
        QVERIFY(combo->isEditable());
        // After e.open the combo shows the stored host, empty here, while still listing the five
        // names in order.
        QCOMPARE(combo->currentText(), QString());
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, servers);
        combo->setFocus();
        // Typed text is taken as the host but is not added to the list, which still holds five
        // entries after Tab.
        QTest::keyClicks(combo, u"ntp.internal.lan"_s);
        QTest::keyClick(combo, Qt::Key_Tab);
        QCOMPARE(combo->count(), 5);
        form.takeOverOptions();
        QCOMPARE(e.f.settings.SyncServer, u"ntp.internal.lan"_s);

        // Choosing the entry at index 1 and taking over again stores that entry's text.
        pickItem(combo, 1);
        form.takeOverOptions();
        QCOMPARE(e.f.settings.SyncServer, servers[1]);
    }

    // Sets font name, size, underline and both colours, then checks that the memo takes the
    // sticker label's font and the text and background colours, packed in the settings and
    // unpacked for the palette.
    void stickerPreview()
    {
        EditFixture e;
        Settings& s = e.f.settings;
        s.StickerFName = u"DejaVu Serif"_s;
        s.StickerFSize = 20;
        s.StickerFU = true;
        s.StickerFColor = DeskStyle::packedFromColor(QColor(200, 0, 0));
        s.StickerColor = DeskStyle::packedFromColor(QColor(255, 255, 128));
        TcfgForm& form = e.open();
        QPlainTextEdit* memo = form.cfgStickerSheet->cfgStickerMemo;
        QCOMPARE(memo->font(), e.sticker->StickerLabel->font());
        QVERIFY(memo->font().underline());
        QCOMPARE(memo->font().pointSize(), 20);
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(200, 0, 0));
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 255, 128));
        // The box is drawn in the sticker's colour.
        form.cfgPageControl->setCurrentIndex(StickerPageIndex);
        // A pixel 3 pixels in from the viewport's bottom-right corner, away from the text, must
        // have the sticker colour.
        const QImage shot = memo->viewport()->grab().toImage();
        QCOMPARE(QColor(shot.pixel(shot.width() - 3, shot.height() - 3)), QColor(255, 255, 128));

        // A change from the sticker's own menu while the dialog is open shows in the box.
        e.sticker->setNoteColor(QColor(128, 200, 255));
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(128, 200, 255));
    }

    void stickerButtonsChangeTheStickerAtOnce()
    {
        EditFixture e;
        e.f.settings.StickerText = u"Milk"_s;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(StickerPageIndex);
        TStickerForm& sticker = *e.sticker;
        sticker.show();
        const QSize before = sticker.size();
        QPlainTextEdit* memo = form.cfgStickerSheet->cfgStickerMemo;

        // Cancelled dialogs change nothing.
        FakeFontPicker::setNextAnswer(std::nullopt);
        click(form.cfgStickerSheet->cfgStickerFontButton);
        FakeColorPicker::setNextAnswer(std::nullopt);
        click(form.cfgStickerSheet->cfgStickerColorButton);
        QCOMPARE(sticker.size(), before);
        QCOMPARE(e.f.settings.StickerColor, 65280);
        QCOMPARE(e.f.settings.StickerFSize, 14);

        // The four flags come back below in the settings as bold, italic, no underline and
        // strike-out.
        QFont big = DeskStyle::makeFont(u"DejaVu Sans"_s, 28, {true, true, false, true});
        FakeFontPicker::setNextAnswer(FontChoice{big, QColor(0, 0, 160)});
        click(form.cfgStickerSheet->cfgStickerFontButton);
        // The dialog was loaded with the sticker's font.
        QCOMPARE(FakeFontPicker::lastOffered().font, DeskStyle::makeFont(u"Arial"_s, 14, {}));
        QCOMPARE(FakeFontPicker::lastOffered().color, QColor(0, 0, 0));
        QCOMPARE(sticker.StickerLabel->font().pointSize(), 28);
        QVERIFY(sticker.height() > before.height());
        // The sticker is resized at once to noteSize of the new font and its text, and the
        // settings take the font at once.
        QCOMPARE(sticker.size(), TStickerForm::noteSize(sticker.StickerLabel->font(), u"Milk"_s));
        QCOMPARE(e.f.settings.StickerFSize, 28);
        QCOMPARE(e.f.settings.StickerFColor, DeskStyle::packedFromColor(QColor(0, 0, 160)));
        QVERIFY(e.f.settings.StickerFB && e.f.settings.StickerFI && !e.f.settings.StickerFU && e.f.settings.StickerFS);
        QCOMPARE(memo->font(), sticker.StickerLabel->font());
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 0, 160));

        // The colour picker is offered the current note colour. Its answer goes straight to the
        // settings, the sticker's Window colour and the memo's Base colour.
        FakeColorPicker::setNextAnswer(QColor(255, 160, 200));
        click(form.cfgStickerSheet->cfgStickerColorButton);
        QCOMPARE(FakeColorPicker::lastOffered(), QColor(0, 255, 0));
        QCOMPARE(e.f.settings.StickerColor, DeskStyle::packedFromColor(QColor(255, 160, 200)));
        QCOMPARE(sticker.palette().color(QPalette::Window), QColor(255, 160, 200));
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 160, 200));

        // Cancel: the dialog goes without taking anything over, and the sticker keeps its new look.
        form.reject();
        e.form.reset();
        QCOMPARE(sticker.palette().color(QPalette::Window), QColor(255, 160, 200));
        QCOMPARE(sticker.StickerLabel->font().pointSize(), 28);
        QCOMPARE(e.f.settings.StickerColor, DeskStyle::packedFromColor(QColor(255, 160, 200)));
        QCOMPARE(e.f.settings.StickerFSize, 28);
    }

    void noteIsTakenOverAtOk()
    {
        EditFixture e;
        Settings& s = e.f.settings;
        s.StickerText = u"one\r\ntwo"_s;
        TcfgForm& form = e.open();
        TStickerForm& sticker = *e.sticker;
        // The sticker has not been shown; ensureFitted sizes it for its text so the size can be
        // compared later.
        QVERIFY(!sticker.isVisible());
        sticker.ensureFitted();
        const QSize before = sticker.size();
        form.cfgPageControl->setCurrentIndex(StickerPageIndex);
        QPlainTextEdit* memo = form.cfgStickerSheet->cfgStickerMemo;
        QCOMPARE(memo->blockCount(), 2);
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        // Return and Shift+Return must both become line breaks in the stored note.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, u"three and a longer line"_s);
        QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(memo, u"four"_s);
        // Typing reaches neither the sticker nor the settings.
        QCOMPARE(s.StickerText, u"one\r\ntwo"_s);
        QCOMPARE(sticker.StickerLabel->text(), u"one\ntwo"_s);

        form.takeOverOptions();
        // The settings keep CR LF line breaks, while the sticker label gets plain newlines.
        QCOMPARE(s.StickerText, u"one\r\ntwo\r\nthree and a longer line\r\nfour"_s);
        QCOMPARE(sticker.StickerLabel->text(), u"one\ntwo\nthree and a longer line\nfour"_s);
        // The hidden sticker stays hidden; it is fitted to the new text when it is next shown or measured.
        QVERIFY(!sticker.isVisible());
        sticker.ensureFitted();
        QVERIFY(sticker.height() > before.height());
        QCOMPARE(sticker.size(), TStickerForm::noteSize(sticker.StickerLabel->font(), s.StickerText));

        // An emptied box stores the empty note, not a line break.
        memo->clear();
        form.takeOverOptions();
        QCOMPARE(s.StickerText, QString());

        // A pasted file is cut to what a note holds.
        memo->setPlainText(QString(100 * 1024, u'x'));
        form.takeOverOptions();
        QCOMPARE(s.StickerText.size(), 64 * 1024);
    }

    void pagesFitTheirControls_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Parameters") << int(ParamPageIndex);
        QTest::newRow("Sticker") << int(StickerPageIndex);
        QTest::newRow("Connection") << int(ConnectPageIndex);
    }
    void pagesFitTheirControls()
    {
        QFETCH(int, page);
        EditFixture e;
        TcfgForm& form = e.open();
        form.cfgPageControl->setCurrentIndex(page);
        QWidget* sheet = form.cfgPageControl->widget(page);
        // processEvents lets pending layout requests settle before any geometry is read.
        QCoreApplication::processEvents();
        const QRect inside = sheet->rect();
        for (QWidget* w : sheet->findChildren<QWidget*>()) {
            // Hidden controls and top-level windows parented to the sheet are skipped, since they
            // take no room on the sheet.
            if (!w->isVisibleTo(sheet) || w->isWindow())
                continue;
            // The child's top-left corner is mapped into sheet coordinates, so nested controls are
            // checked against the sheet's rectangle too.
            const QRect place(w->mapTo(sheet, QPoint(0, 0)), w->size());
            QVERIFY2(inside.contains(place),
                     qPrintable(w->objectName() + u' ' + QLatin1StringView(w->metaObject()->className())));
            // Texts are not cut: labels, check boxes, radio and push buttons get at least the room they ask for.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
                QVERIFY2(w->width() >= w->minimumSizeHint().width() && w->height() >= w->minimumSizeHint().height(),
                         qPrintable(w->objectName()));
            }
        }
        // No two controls of a row overlap.
        const QList<QWidget*> controls = sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (!controls[i]->isVisibleTo(sheet) || !controls[j]->isVisibleTo(sheet))
                    continue;
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + u" / "_s + controls[j]->objectName()));
            }
        }
    }
};

// The moc include is needed for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestOptionPages)
#include "test_option_pages.moc"
