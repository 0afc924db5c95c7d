// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/date_time_accessible.h"
#include "edit/pickers.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// What a screen reader reads of a date or time field: its label as its name, the date or time it shows as its text,
// and no number as its value (Qt's spin box interface gives 0 for a date).
class TestDateTimeAccessible : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DateTimeAccessible::install(); }

    void readsWhatItShows_data()
    {
        QTest::addColumn<std::function<QDateTimeEdit*(QWidget*)>>("make");
        QTest::addColumn<std::function<void(QDateTimeEdit*)>>("change");
        QTest::newRow("date picker") << std::function<QDateTimeEdit*(QWidget*)>([](QWidget* p) {
            return new DatePicker(QDate(2026, 12, 16), p);
        }) << std::function<void(QDateTimeEdit*)>([](QDateTimeEdit* e) { e->setDate(QDate(2027, 3, 5)); });
        QTest::newRow("time picker") << std::function<QDateTimeEdit*(QWidget*)>([](QWidget* p) {
            return new TimePicker(QTime(16, 0), p);
        }) << std::function<void(QDateTimeEdit*)>([](QDateTimeEdit* e) { e->setTime(QTime(7, 45, 30)); });
        QTest::newRow("Qt's own date field with a drop-down calendar")
            << std::function<QDateTimeEdit*(QWidget*)>([](QWidget* p) {
                   auto* edit = new QDateEdit(QDate(2026, 1, 31), p);
                   edit->setCalendarPopup(true);
                   return edit;
               })
            << std::function<void(QDateTimeEdit*)>([](QDateTimeEdit* e) { e->setDate(QDate(2026, 2, 1)); });
    }
    void readsWhatItShows()
    {
        QFETCH(std::function<QDateTimeEdit*(QWidget*)>, make);
        QFETCH(std::function<void(QDateTimeEdit*)>, change);
        QWidget window;
        auto* form = new QFormLayout(&window);
        QDateTimeEdit* field = make(&window);
        form->addRow(u"&Due on"_s, field);
        window.show();

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QCOMPARE(iface->text(QAccessible::Name), u"Due on"_s);
        QVERIFY(iface->state().focusable);
        QVERIFY(!iface->valueInterface());
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        const QString before = field->text();
        for (int round = 0; round < 2; ++round) {
            // What it shows at first, then after the program changed it.
            const QString shown = field->text();
            QVERIFY(!shown.isEmpty());
            QCOMPARE(round == 0, shown == before);
            QCOMPARE(iface->text(QAccessible::Value), shown);
            QCOMPARE(text->characterCount(), shown.size());
            QCOMPARE(text->text(0, text->characterCount()), shown);
            // A screen magnifier or a braille display follows the characters on the screen.
            const QRect second = text->characterRect(1);
            QVERIFY(!second.isEmpty());
            QVERIFY(field->rect().contains(field->mapFromGlobal(second.center())));
            QVERIFY(QList<int>({1, 2}).contains(text->offsetAtPoint(second.center())));
            change(field);
        }
        // The inner line edit is the field's own part, not a second control in the tree.
        QCOMPARE(iface->childCount(), 0);
    }

    // The drop-down calendar of a date field: every part that takes the focus says what it is.
    void namesTheDropDownCalendar()
    {
        DatePicker field(QDate(2026, 12, 16));
        field.setCalendarPopup(true);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QStringList unnamed;
        const QList<QWidget*> parts = field.calendarWidget()->findChildren<QWidget*>();
        QVERIFY(!parts.isEmpty());
        for (QWidget* part : parts) {
            // A spin box's own line edit is no object of the tree: the spin box (the year) speaks for it.
            if (qobject_cast<QAbstractSpinBox*>(part->parentWidget()))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(part);
            if (iface && iface->state().focusable && iface->text(QAccessible::Name).isEmpty())
                unnamed.append(part->objectName() + u' ' + QString::fromLatin1(part->metaObject()->className()));
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    }
};

QTEST_MAIN(TestDateTimeAccessible)
#include "test_date_time_accessible.moc"
