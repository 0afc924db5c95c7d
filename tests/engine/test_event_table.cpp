// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_merge.h"
#include "engine/event_table.h"
#include "tests/support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
// Reads names through at(i), so they come out in the table's current sorted order, not the stored
// order.
QStringList names(const EvTable& table)
{
    QStringList out;
    for (int i = 0; i < table.recordCount(); ++i)
        out << table.at(i).text(EvField::EvName);
    return out;
}

// Five records in stored order; dates and times chosen so every order differs, with ties for stability.
QList<EventRecord> sample()
{
    // Three records share a date and two share a time of 9000 ms. Every sort therefore has ties,
    // and the order of the tied records shows whether stored order is kept.
    return {simpleRecord(u"delta"_s, QDate(2026, 5, 3), 5000), simpleRecord(u"Alpha"_s, QDate(2026, 5, 1), 9000),
            simpleRecord(u"alpha"_s, QDate(2026, 5, 3), 1000), simpleRecord(u"charlie"_s, QDate(2026, 5, 2), 9000),
            simpleRecord(u"bravo"_s, QDate(2026, 5, 3), 7000)};
}
} // namespace

class TestEvTable : public QObject
{
    Q_OBJECT
private slots:
    // A default record has every field null. Each typed reader still returns a zero value, and the
    // date reader returns a fixed base date rather than an invalid QDate. Only value() shows that
    // the date field is unset.
    void emptyFieldsReadAsZero()
    {
        const EventRecord r;
        for (int i = 0; i < kEvFieldCount; ++i)
            QVERIFY(r.isNull(static_cast<EvField>(i)));
        QCOMPARE(r.text(EvField::EvName), QString());
        QCOMPARE(r.number(EvField::EvRecDays), 0);
        QCOMPARE(r.flag(EvField::EvRec), false);
        QCOMPARE(r.date(EvField::EvDate), QDate(1899, 12, 30));
        QCOMPARE(r.time(EvField::EvTime), 0);
        QVERIFY(!r.value(EvField::EvDate).isValid());
    }

    // Each field type bounds what it keeps. The name is cut to 256 characters while the body field
    // holds 100,000, and an empty string or an invalid date stores null. A time wraps into one
    // day: 86,400,000 + 21,600,000 reads 21,600,000, and −1 reads 86,399,999. EvType saturates at
    // 32767, while EvRecDays keeps −5.
    void fieldValuesAreBoundedByTheirType()
    {
        EventRecord r;
        r.setText(EvField::EvName, QString(300, u'n'));
        QCOMPARE(r.text(EvField::EvName).size(), 256);
        r.setText(EvField::EvMMBody, QString(100'000, u'b'));
        QCOMPARE(r.text(EvField::EvMMBody).size(), 100'000);
        r.setText(EvField::EvPath, QString());
        QVERIFY(r.isNull(EvField::EvPath));
        // A date-time stored into a time keeps the time of day: 1.25 days reads 06:00.
        r.setTime(EvField::EvTime, 86'400'000 + 21'600'000);
        QCOMPARE(r.time(EvField::EvTime), 21'600'000);
        r.setTime(EvField::EvTime, -1);
        QCOMPARE(r.time(EvField::EvTime), 86'399'999);
        r.setNumber(EvField::EvType, 100'000);
        QCOMPARE(r.number(EvField::EvType), 32767);
        r.setNumber(EvField::EvRecDays, -5);
        QCOMPARE(r.number(EvField::EvRecDays), -5);
        r.setDate(EvField::EvDate, QDate());
        QVERIFY(r.isNull(EvField::EvDate));
    }

    // Lookup ignores case, so the EVRecUseFinDate field, spelled with a capital V, is found from
    // "EvRecUseFinDate". An unknown name yields an empty optional, which the test maps to −1.
    void fieldLookupIgnoresCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("field");
        QTest::newRow("stored capital V") << u"EvRecUseFinDate"_s << int(EvField::EVRecUseFinDate);
        QTest::newRow("upper") << u"EVNAME"_s << int(EvField::EvName);
        QTest::newRow("last") << u"evrecfindate"_s << int(EvField::EvRecFinDate);
        QTest::newRow("unknown") << u"EvColour"_s << -1;
    }
    void fieldLookupIgnoresCase()
    {
        QFETCH(QString, name);
        QFETCH(int, field);
        const auto found = EventFields::byName(name);
        QCOMPARE(found ? int(*found) : -1, field);
    }

    // Order names are A or D for ascending or descending, followed by Name, Date or Time. In
    // ATimeIndex the times 1000, 5000, 7000, 9000 and 9000 give alpha, delta, bravo, Alpha,
    // charlie, with the 9000 tie in stored order. In DDateIndex the three records on the latest
    // date stay in stored order (delta, alpha, bravo) instead of being reversed.
    void sortOrders_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("expected");
        // Ties keep the stored order in both directions.
        QTest::newRow("ANameIndex") << u"ANameIndex"_s
                                    << QStringList{u"alpha"_s, u"Alpha"_s, u"bravo"_s, u"charlie"_s, u"delta"_s};
        QTest::newRow("DNameIndex") << u"DNameIndex"_s
                                    << QStringList{u"delta"_s, u"charlie"_s, u"bravo"_s, u"Alpha"_s, u"alpha"_s};
        QTest::newRow("ADateIndex") << u"ADateIndex"_s
                                    << QStringList{u"Alpha"_s, u"charlie"_s, u"delta"_s, u"alpha"_s, u"bravo"_s};
        QTest::newRow("DDateIndex") << u"DDateIndex"_s
                                    << QStringList{u"delta"_s, u"alpha"_s, u"bravo"_s, u"charlie"_s, u"Alpha"_s};
        QTest::newRow("ATimeIndex") << u"ATimeIndex"_s
                                    << QStringList{u"alpha"_s, u"delta"_s, u"bravo"_s, u"Alpha"_s, u"charlie"_s};
        QTest::newRow("DTimeIndex") << u"DTimeIndex"_s
                                    << QStringList{u"Alpha"_s, u"charlie"_s, u"bravo"_s, u"delta"_s, u"alpha"_s};
        // An empty order name and an unknown one both leave the records in stored order.
        QTest::newRow("empty name: stored order")
            << QString() << QStringList{u"delta"_s, u"Alpha"_s, u"alpha"_s, u"charlie"_s, u"bravo"_s};
        QTest::newRow("unknown name: stored order")
            << u"Bogus"_s << QStringList{u"delta"_s, u"Alpha"_s, u"alpha"_s, u"charlie"_s, u"bravo"_s};
    }
    void sortOrders()
    {
        QFETCH(QString, order);
        QFETCH(QStringList, expected);
        EvTable table;
        // The order is set before loading, so replaceAll places the records in that order as they
        // arrive.
        table.setOrder(order);
        table.replaceAll(sample());
        const QStringList got = names(table);
        // Upper and lower case are told apart; which of the two comes first is the collation's choice.
        if (order.contains(u"Name")) {
            QCOMPARE(got.size(), expected.size());
            for (int i = 0; i < got.size(); ++i)
                QCOMPARE(got[i].toLower(), expected[i].toLower());
            QVERIFY(got.contains(u"Alpha"_s) && got.contains(u"alpha"_s));
        } else {
            QCOMPARE(got, expected);
        }
    }

    void cursorMovesAndEndFlag()
    {
        EvTable table;
        table.setOrder(u"ADateIndex"_s);
        QSignalSpy scrolls(&table, &EvTable::afterScroll);
        table.replaceAll(sample());
        // Date order is Alpha, charlie, delta, alpha, bravo. moveBy(3) from position 0 therefore
        // lands on alpha.
        table.first();
        QCOMPARE(table.position(), 0);
        QVERIFY(!table.eof());
        table.moveBy(3);
        QCOMPARE(table.current().text(EvField::EvName), u"alpha"_s);
        table.next();
        QCOMPARE(table.position(), 4);
        QVERIFY(!table.eof());
        // A next() at the last record leaves position at 4 and only sets eof.
        table.next();
        QCOMPARE(table.position(), 4);
        QVERIFY(table.eof());
        // Loading, first(), moveBy() and the two next() calls together give at least five scroll
        // notifications.
        QVERIFY(scrolls.count() >= 5);
    }

    void postMovesTheRecordAndTheCursorFollows()
    {
        EvTable table;
        table.setOrder(u"ADateIndex"_s);
        table.replaceAll(sample());
        table.first(); // Alpha, 1 May
        const quint64 id = table.current().id();
        // Edits go into a separate buffer, so at(0) still shows the stored date until post()
        // writes the buffer back.
        table.edit();
        table.buffer().setDate(EvField::EvDate, QDate(2026, 6, 1));
        QCOMPARE(table.state(), EvTable::State::Edit);
        QCOMPARE(table.at(0).date(EvField::EvDate), QDate(2026, 5, 1)); // not yet part of the table
        // Posting re-sorts the table. The new date is the latest in the table, so the record moves
        // to position 4 and the cursor follows it by id.
        table.post();
        QCOMPARE(table.state(), EvTable::State::Browse);
        QCOMPARE(table.position(), 4);
        QCOMPARE(table.current().id(), id);
        QCOMPARE(table.positionOf(id), 4);
    }

    void moveFirstPostsAPendingEdit()
    {
        EvTable table;
        table.replaceAll(sample());
        table.moveTo(2);
        table.buffer().setText(EvField::EvName, u"changed"_s);
        // With no order set, position 2 is stored record 2. first() posts the pending buffer
        // change before moving, so the change lands there and the state returns to Browse.
        table.first();
        QCOMPARE(table.state(), EvTable::State::Browse);
        QCOMPARE(table.storedRecords()[2].text(EvField::EvName), u"changed"_s);
    }

    void appendPostAndCancel()
    {
        EvTable table;
        table.setOrder(u"ANameIndex"_s);
        table.replaceAll(sample());
        table.append();
        QCOMPARE(table.state(), EvTable::State::Insert);
        // The record being inserted exists only in the buffer until post() is called.
        QCOMPARE(table.recordCount(), 5); // a pending insert is not counted
        table.buffer().setText(EvField::EvName, u"0aardvark"_s);
        // The post appends the record at the end of the stored list. In name order the leading
        // digit puts "0aardvark" first, and the cursor follows it to position 0.
        table.post();
        QCOMPARE(table.recordCount(), 6);
        QCOMPARE(table.position(), 0);
        QCOMPARE(table.storedRecords().last().text(EvField::EvName), u"0aardvark"_s);

        table.append();
        table.buffer().setText(EvField::EvName, u"zulu"_s);
        // cancel() drops the buffered insert, so the count stays at 6.
        table.cancel();
        QCOMPARE(table.recordCount(), 6);
        QVERIFY(!names(table).contains(u"zulu"_s));
    }

    void identitiesAreUniqueAndSurviveSorting()
    {
        EvTable table;
        table.replaceAll(sample());
        QSet<quint64> ids;
        for (const EventRecord& r : table.storedRecords())
            ids.insert(r.id());
        QCOMPARE(ids.size(), 5);
        // Stored record 0 is delta. After the reorder, locate() finds it by id at position 0 of
        // DNameIndex, and an unknown id returns false.
        const quint64 deltaId = table.storedRecords()[0].id();
        table.setOrder(u"DNameIndex"_s);
        QVERIFY(table.locate(deltaId));
        QCOMPARE(table.current().text(EvField::EvName), u"delta"_s);
        QCOMPARE(table.position(), 0);
        QVERIFY(!table.locate(999'999));
    }

    void deleteMovesToTheFollowerOrTheNewLast()
    {
        EvTable table;
        table.setOrder(u"ATimeIndex"_s);
        table.replaceAll(sample()); // alpha delta bravo Alpha charlie
        // Position 1 in time order is delta. After it is deleted, the cursor stays at position 1,
        // which now holds the follower bravo.
        table.moveTo(1);
        table.deleteRecord();
        QCOMPARE(table.current().text(EvField::EvName), u"bravo"_s);
        QCOMPARE(names(table), (QStringList{u"alpha"_s, u"bravo"_s, u"Alpha"_s, u"charlie"_s}));
        // Position 3 is charlie, the last record. With no follower left, the cursor falls back to
        // the new last record, Alpha at position 2.
        table.moveTo(3);
        table.deleteRecord();
        QCOMPARE(table.current().text(EvField::EvName), u"Alpha"_s);
        QCOMPARE(table.position(), 2);
        // The stored order stays consistent with the sorted view after deletions.
        table.setOrder(QString());
        QCOMPARE(names(table), (QStringList{u"Alpha"_s, u"alpha"_s, u"bravo"_s}));
        // Deleting until the table is empty leaves position −1 and eof set. A further
        // deleteRecord() changes nothing, and current() then reads an empty name.
        while (!table.isEmpty())
            table.deleteRecord();
        QCOMPARE(table.position(), -1);
        QVERIFY(table.eof());
        table.deleteRecord(); // nothing to delete: no harm
        QCOMPARE(table.current().text(EvField::EvName), QString());
    }

    void setOrderKeepsTheCurrentRecord()
    {
        EvTable table;
        table.setOrder(u"ANameIndex"_s);
        table.replaceAll(sample());
        // In name order position 2 is bravo. In DTimeIndex, which runs Alpha, charlie, bravo,
        // bravo is again at position 2, so the cursor stayed on the same record.
        table.moveTo(2); // bravo
        table.setOrder(u"DTimeIndex"_s);
        QCOMPARE(table.current().text(EvField::EvName), u"bravo"_s);
        QCOMPARE(table.position(), 2);
    }

    // A merge made ready from a snapshot (on another thread, in the program) is taken in whole only when the table
    // has not changed since: then it gives what merging in place gives; after any change it is refused and the
    // table stays as it is.
    void preparedContentIsTakenOnlyIntoAnUnchangedTable_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("taken");
        QTest::newRow("none") << u"none"_s << true;
        QTest::newRow("an edit posted") << u"edit"_s << false;
        QTest::newRow("a record added") << u"append"_s << false;
        QTest::newRow("a record deleted") << u"delete"_s << false;
        QTest::newRow("another order") << u"order"_s << false;
        QTest::newRow("an event moved on") << u"due"_s << false;
    }
    void preparedContentIsTakenOnlyIntoAnUnchangedTable()
    {
        QFETCH(QString, change);
        QFETCH(bool, taken);
        QList<EventRecord> records = sample();
        // UIDs uid-0 to uid-4 follow stored order. The incoming "echo" carries uid-0, so it
        // replaces delta, while "foxtrot" has no UID and is added, giving one update and one
        // addition.
        for (qsizetype i = 0; i < records.size(); ++i)
            records[i].setText(EvField::EvUID, u"uid-%1"_s.arg(i));
        EventRecord updated = simpleRecord(u"echo"_s, QDate(2026, 5, 4), 0);
        updated.setText(EvField::EvUID, u"uid-0"_s); // replaces delta
        const QList<EventRecord> incoming = {updated, simpleRecord(u"foxtrot"_s, QDate(2026, 5, 5), 0)};

        EvTable table;
        table.setOrder(u"ANameIndex"_s);
        table.replaceAll(records);
        // The snapshot is taken before any of the changes below, so every row except "none" makes
        // it stale.
        EvTable::Snapshot snapshot = table.snapshot();
        if (change == u"edit") {
            table.moveTo(0);
            table.buffer().setText(EvField::EvName, u"zulu"_s);
        } else if (change == u"append") {
            table.append();
            table.buffer().setText(EvField::EvName, u"golf"_s);
        } else if (change == u"delete") {
            table.deleteRecord();
        } else if (change == u"order") {
            table.setOrder(u"DNameIndex"_s);
        } else if (change == u"due") {
            // Setting due moments for stored record 1 counts as a change, even though no field of
            // any record is edited.
            table.setDueMoments({{table.storedRecords()[1].id(), 46'000, 0}});
        }
        // post() runs in every row, including "none". The "none" row still expects adoption, so
        // posting with nothing pending must leave the table unchanged.
        table.post();
        const QStringList before = names(table);

        // The merge runs on a copy of the snapshot's records, away from the table, and
        // mergeRecords reports how many records it added and updated.
        QList<EventRecord> merged = snapshot.records;
        const MergeCount count = mergeRecords(merged, incoming);
        QCOMPARE(count.added, 1);
        QCOMPARE(count.updated, 1);
        QSignalSpy changed(&table, &EvTable::contentsChanged);
        // adopt() reports whether the prepared content was taken. A refusal must leave both the
        // names and the change signal untouched, while acceptance sends exactly one
        // contentsChanged.
        QCOMPARE(table.adopt(EvTable::prepare(std::move(snapshot), std::move(merged))), taken);
        if (!taken) {
            QCOMPARE(names(table), before);
            QCOMPARE(changed.count(), 0);
            return;
        }
        QCOMPARE(changed.count(), 1);
        // A table loaded the same way and merged in place with mergeByUid must end with the same
        // names in the same order.
        EvTable inPlace;
        inPlace.setOrder(u"ANameIndex"_s);
        inPlace.replaceAll(records);
        mergeByUid(inPlace, incoming);
        QCOMPARE(names(table), names(inPlace));
        QSet<quint64> ids;
        // After adoption every record carries a UID, including foxtrot, which arrived without one.
        // Every record also has a distinct id that positionOf maps back to its own index.
        for (int i = 0; i < table.recordCount(); ++i) {
            QVERIFY(!table.at(i).text(EvField::EvUID).isEmpty());
            ids.insert(table.at(i).id());
            QCOMPARE(table.positionOf(table.at(i).id()), i);
        }
        QCOMPARE(ids.size(), 6);
        // Records posted after the swap get identities of their own.
        table.append();
        table.buffer().setText(EvField::EvName, u"golf"_s);
        table.post();
        QVERIFY(!ids.contains(table.current().id()));
    }
};

QTEST_GUILESS_MAIN(TestEvTable)
#include "test_event_table.moc"
