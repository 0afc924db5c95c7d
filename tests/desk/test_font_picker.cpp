// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/font_picker.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The real font dialog, driven by keys while it runs.
class TestFontPicker : public QObject
{
    Q_OBJECT

private slots:
    void enterAnywherePressesOk_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("key");
        QTest::newRow("family field") << u"edit"_s << 0 << int(Qt::Key_Return);
        QTest::newRow("style field") << u"edit"_s << 1 << int(Qt::Key_Return);
        QTest::newRow("size field, keypad Enter") << u"edit"_s << 2 << int(Qt::Key_Enter);
        QTest::newRow("family list") << u"list"_s << 0 << int(Qt::Key_Return);
        QTest::newRow("size list") << u"list"_s << 2 << int(Qt::Key_Return);
    }
    // The zero-delay timer fires only once picker.run has started the dialog's modal loop, so the
    // lambda finds the dialog as the active modal widget. A failing QVERIFY inside the lambda
    // returns only from the lambda, which is why pressed is set after the checks and verified once
    // run returns.
    void enterAnywherePressesOk()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(int, key);
        bool pressed = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), u"FontDialog"_s);
            QWidget* target = nullptr;
            // Children are picked by their position in findChildren: by the row names, edits 0 to
            // 2 stand for the family, style and size fields, and lists 0 and 2 for the family and
            // size lists.
            if (kind == u"edit") {
                const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
                QVERIFY(edits.size() > index);
                target = edits.at(index);
            } else {
                const QList<QListView*> lists = dialog->findChildren<QListView*>();
                QVERIFY(lists.size() > index);
                target = lists.at(index);
            }
            target->setFocus();
            // Keypad Enter arrives with KeypadModifier, so the Qt::Key_Enter row sends it that
            // way.
            QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            pressed = true;
            // A dialog that ignored the key would block here: close it so the test fails instead of hanging.
            QTimer::singleShot(0, dialog, [dialog] {
                if (dialog->isVisible())
                    static_cast<QDialog*>(dialog)->reject();
            });
        });
        FontPicker picker;
        QFont font(u"DejaVu Sans"_s);
        font.setPointSize(12);
        const std::optional<FontChoice> chosen = picker.run(nullptr, {font, QColor(Qt::black)});
        QVERIFY(pressed);
        QVERIFY2(chosen.has_value(), "Enter did not press OK");
        // Accepting without changes must give back the 12 points that were offered.
        QCOMPARE(chosen->font.pointSize(), 12);
    }

    // Escape in the dialog's first line edit must end run with no choice.
    void escapeCancels()
    {
        QTimer::singleShot(0, this, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QLineEdit* edit = dialog->findChild<QLineEdit*>();
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        FontPicker picker;
        QVERIFY(!picker.run(nullptr, {QFont(u"DejaVu Sans"_s), QColor(Qt::black)}).has_value());
    }
};

QTEST_MAIN(TestFontPicker)
#include "test_font_picker.moc"
