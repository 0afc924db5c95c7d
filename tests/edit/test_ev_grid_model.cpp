// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The event list's model over the event table: it stays a correct model through every change of the table and
// always shows the table's rows in its current order.
#include "edit/ev_grid.h"
#include "edit/ev_grid_model.h"
#include "engine/event_table.h"
#include "tests/support/engine_fixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Builds a record named `name` on the given day of May 2026, with its time given as `msecs` (0 by
// default).
EventRecord named(const QString& name, int day, int msecs = 0)
{
    EventRecord r;
    r.setText(EvField::EvName, name);
    r.setDate(EvField::EvDate, QDate(2026, 5, day));
    r.setTime(EvField::EvTime, msecs);
    return r;
}
} // namespace

class TestEvGridModel : public QObject
{
    Q_OBJECT

    static QStringList shown(const EvGridModel& model)
    {
        // Reads the name column row by row through the model's own index and data, so comparing it
        // with inTable checks that the model shows the table's rows in the table's current order.
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.index(row, EvGridModel::NameColumn).data().toString();
        return out;
    }
    static QStringList inTable(const EvTable& table)
    {
        QStringList out;
        for (int pos = 0; pos < table.recordCount(); ++pos)
            out << table.at(pos).text(EvField::EvName);
        return out;
    }

private slots:
    void focusReachedWithTabIsShown()
    {
        // The grid is drawn from a real window, so its viewport can be grabbed with and without
        // the focus.
        EvTable table;
        table.setOrder(u"ANameIndex"_s);
        table.replaceAll({named(u"Tea"_s, 9), named(u"Alarm"_s, 11)});
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* grid = new EvGridView(table, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        // Lets the focus change and pending paints land before the grab, so the picture is the
        // settled one.
        QApplication::processEvents();
        const QImage unfocused = grid->viewport()->grab().toImage();

        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(grid->hasFocus());
        QApplication::processEvents();
        const QImage focused = grid->viewport()->grab().toImage();
        QVERIFY2(focused != unfocused, "the grid looks the same with and without the focus");

        QTest::keyClick(grid, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(!grid->hasFocus());
        QApplication::processEvents();
        // Leaving with Shift+Tab must give back the unfocused picture pixel for pixel, so no focus
        // drawing is left behind.
        QCOMPARE(grid->viewport()->grab().toImage(), unfocused);
    }

    void followsEveryChangeOfTheTable()
    {
        EvTable table;
        table.setOrder(u"ANameIndex"_s);
        EvGridModel model(table);
        // The tester checks the model's indexes and change signals after every change below and
        // fails the test on any breach.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 3);

        table.replaceAll({named(u"Tea"_s, 9), named(u"Alarm"_s, 11), named(u"Mail"_s, 10)});
        QCOMPARE(shown(model), inTable(table));

        // A pending insert is not a row until it is posted; then it stands at its place in the order.
        table.append();
        table.buffer().setText(EvField::EvName, u"Bike"_s);
        // The appended record waits in the buffer, so the model still has three rows.
        QCOMPARE(model.rowCount(), 3);
        table.post();
        // Under the name order, Bike takes its place between Alarm and Mail.
        QCOMPARE(shown(model), (QStringList{u"Alarm"_s, u"Bike"_s, u"Mail"_s, u"Tea"_s}));

        // An edit shows in its row while pending, and moves the row when posted.
        table.moveTo(0);
        table.buffer().setText(EvField::EvName, u"Zoo"_s);
        // The model learns of a pending edit only through this call; without it row 0 would still
        // read Alarm.
        model.currentRecordEdited();
        QCOMPARE(model.index(0, 0).data().toString(), u"Zoo"_s);
        table.post();
        // Once posted, the renamed record moves from first to last in name order.
        QCOMPARE(shown(model), (QStringList{u"Bike"_s, u"Mail"_s, u"Tea"_s, u"Zoo"_s}));

        table.setOrder(u"DDateIndex"_s);
        QCOMPARE(shown(model), inTable(table));
        // Zoo, which carries the old Alarm's day 11, the latest date set, comes first under the
        // date order.
        QCOMPARE(shown(model).first(), u"Zoo"_s);

        table.moveTo(1);
        table.deleteRecord();
        QCOMPARE(shown(model), inTable(table));
        // Deleting one of the four records leaves three rows.
        QCOMPARE(model.rowCount(), 3);

        table.moveTo(0);
        table.buffer().setText(EvField::EvName, u"Gone"_s);
        // Cancel drops the pending rename, so the rows stay as they were.
        table.cancel();
        QCOMPARE(shown(model), inTable(table));

        table.openEmpty();
        // Emptying the table empties the model.
        QCOMPARE(model.rowCount(), 0);
    }

    void textsOfTheColumns()
    {
        EvTable table;
        EvGridModel model(table);
        EventRecord empty; // a record whose date and time were never set shows them empty
        empty.setText(EvField::EvName, u"Nothing yet"_s);
        table.replaceAll({named(u"Tea"_s, 9, hm(16, 5, 7)), empty});
        // The date column follows the system locale's short format, so the expected text is built
        // the same way.
        QCOMPARE(model.index(0, EvGridModel::DateColumn).data().toString(),
                 QLocale::system().toString(QDate(2026, 5, 9), QLocale::ShortFormat));
        // The time column shows hours, minutes and seconds.
        QCOMPARE(model.index(0, EvGridModel::TimeColumn).data().toString(), u"16:05:07"_s);
        QCOMPARE(model.index(1, EvGridModel::DateColumn).data().toString(), QString());
        QCOMPARE(model.index(1, EvGridModel::TimeColumn).data().toString(), QString());
        QCOMPARE(model.index(1, EvGridModel::NameColumn).data().toString(), u"Nothing yet"_s);
        QVERIFY(!model.index(0, 0).data(Qt::FontRole).isValid()); // a plain event keeps the grid's font
    }

    void editedRowIsRedrawn()
    {
        EvTable table;
        EvGridModel model(table);
        table.replaceAll({named(u"A"_s, 9), named(u"B"_s, 10)});
        table.moveTo(1);
        // The spy starts after moveTo, so it counts only what the edit below sends.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        table.buffer().setFlag(EvField::EvDelete, true);
        model.currentRecordEdited();
        // A single dataChanged spans row 1 from column 0 to column 2: the edited row, and nothing
        // else.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model.index(1, 0));
        QCOMPARE(changed[0][1].toModelIndex(), model.index(1, 2));
        // A record flagged for deletion is drawn struck out; the row beside it keeps a plain font.
        QVERIFY(model.index(1, 0).data(Qt::FontRole).value<QFont>().strikeOut());
        QVERIFY(!model.index(0, 0).data(Qt::FontRole).value<QFont>().strikeOut());
    }
};

QTEST_MAIN(TestEvGridModel)
#include "test_ev_grid_model.moc"
