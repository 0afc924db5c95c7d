// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/history_model.h"
#include "engine/history_texts.h"
#include "engine/performance_record.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {
// Builds a history entry with a fixed action, a name derived from uid, and one timestamp used as
// both the start and due time; the fixed default keeps entries comparable across runs.
Performance entry(const QString& uid, PerformanceKind kind, const QString& text = {}, qint64 at = 1'765'000'000'000)
{
    Performance p;
    p.uid = uid;
    p.name = u"Event "_s + uid;
    p.action = u"Launch: /bin/true"_s;
    p.kind = kind;
    p.text = text;
    p.startedUtc = at;
    p.dueUtc = at;
    return p;
}
} // namespace

// Every test works on history.db inside one temporary directory owned by the test object.
class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    // Fails each test at once if the temporary directory could not be made.
    void init() { QVERIFY(m_dir.isValid()); }
    // Removing the file after each test means every test starts with no record.
    void cleanup() { QFile::remove(path()); }

    // The record keeps its newest entries; an entry still waiting for its outcome is never trimmed.
    void recordIsBounded()
    {
        // With a bound of 50, 300 finished entries cycling through uids e0 to e6 are added after
        // one running entry. Reopening keeps the 50 newest plus the running one, 51 in all, and
        // the newest is index 299, so uid "e5".
        PerformanceRecord record(path(), 50);
        const qint64 running = record.begin(entry(u"r"_s, PerformanceKind::Performed));
        QList<Performance> many;
        for (int i = 0; i < 300; ++i)
            many.append(entry(u"e"_s + QString::number(i % 7), PerformanceKind::Performed));
        record.addAll(many);
        PerformanceRecord reopened(path(), 50); // trims at the start, too
        QCOMPARE(reopened.count(), 51);
        QVERIFY(reopened.entry(running));
        QCOMPARE(reopened.latest(1).constFirst().uid, u"e5"_s); // 299 % 7
    }

    void filterByEventAndFailures()
    {
        PerformanceRecord record(path());
        record.add(entry(u"a"_s, PerformanceKind::Performed, u"exit code 0"_s));
        record.add(entry(u"a"_s, PerformanceKind::Failed, u"exit code 3"_s));
        record.add(entry(u"b"_s, PerformanceKind::Interrupted));
        record.add(entry(u"b"_s, PerformanceKind::Missed));
        // Lists latest(100, 0, f) newest first as "uid:kind", with the kind written by kindName.
        const auto uids = [&record](const PerformanceFilter& f) {
            QStringList out;
            for (const Performance& p : record.latest(100, 0, f))
                out << p.uid + u':' + PerformanceRecord::kindName(p.kind);
            return out;
        };
        // An empty filter returns all four, newest first. A uid alone selects that event. The
        // failure flag keeps failed and interrupted but not missed, and both together keep only
        // a's failure.
        QCOMPARE(uids({}), (QStringList{u"b:missed"_s, u"b:interrupted"_s, u"a:failed"_s, u"a:performed"_s}));
        QCOMPARE(uids({u"a"_s, false}), (QStringList{u"a:failed"_s, u"a:performed"_s}));
        QCOMPARE(uids({QString(), true}), (QStringList{u"b:interrupted"_s, u"a:failed"_s}));
        QCOMPARE(uids({u"a"_s, true}), QStringList{u"a:failed"_s});
        // events() gives each distinct uid once with its name; a comes first.
        QCOMPARE(record.events().size(), 2);
        QCOMPARE(record.events().constFirst(), (std::pair{u"a"_s, u"Event a"_s}));
    }

    // Another program reads what the running copy wrote, and changes nothing; no record yet reads as empty.
    void readOnlyOpening()
    {
        {
            // Opening a record that does not exist yet gives an empty reader and creates no file.
            const auto none = PerformanceRecord::openReadOnly(path());
            QVERIFY(none);
            QCOMPARE(none->count(), 0);
            QVERIFY(!QFile::exists(path()));
        }
        PerformanceRecord writer(path());
        writer.add(entry(u"a"_s, PerformanceKind::Failed, u"550 recipient unknown"_s));
        const auto reader = PerformanceRecord::openReadOnly(path());
        QVERIFY(reader);
        QCOMPARE(reader->latest(10).constFirst().text, u"550 recipient unknown"_s);
        writer.add(entry(u"b"_s, PerformanceKind::Performed));
        // The reader sees the writer's later entry without being reopened.
        QCOMPARE(reader->count(), 2);

        // 4096 bytes of 'x' are not a record; opening fails, the problem text starts with the
        // file's path, and the file stays where it was.
        QFile junk(m_dir.filePath(u"junk.db"_s));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QString problem;
        QVERIFY(!PerformanceRecord::openReadOnly(junk.fileName(), &problem));
        QVERIFY2(problem.startsWith(junk.fileName()), qPrintable(problem));
        QVERIFY(QFile::exists(junk.fileName())); // not set aside: it is not ours to move
    }

    // Rows are read a page at a time; new entries and outcomes show at once, in their place.
    void modelFetchesLazilyAndFollowsTheRecord()
    {
        PerformanceRecord record(path());
        QList<Performance> many;
        // 450 entries alternate between uids a and b; at first the model exposes only kPageSize
        // rows.
        for (int i = 0; i < 450; ++i)
            many.append(entry(i % 2 ? u"a"_s : u"b"_s, PerformanceKind::Performed));
        record.addAll(many);
        HistoryModel model(record);
        QCOMPARE(model.rowCount(), HistoryModel::kPageSize);
        {
            // (The tester itself fetches every page as it walks the model.)
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            while (model.canFetchMore({}))
                model.fetchMore({});
            QCOMPARE(model.rowCount(), 450);
        }

        // All 450 entries are performed, so the failure filter shows none.
        model.setFilter({QString(), true});
        QCOMPARE(model.rowCount(), 0);
        const qint64 id = record.begin(entry(u"a"_s, PerformanceKind::Performed));
        QCOMPARE(model.rowCount(), 0); // running: not a failure (yet)
        // Once the running entry is finished as failed it matches the filter and appears
        // immediately.
        record.finish(id, PerformanceKind::Failed, u"Cannot start: /bin/nothing"_s, 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, HistoryModel::OutcomeColumn).data().toString(),
                 u"failed: Cannot start: /bin/nothing"_s);

        model.setFilter({});
        const qint64 newest = record.begin(entry(u"b"_s, PerformanceKind::Performed));
        // The entry just begun is at row 0, with its id in IdRole and "running" as its outcome
        // until finish; 450 + 2 entries are in the record afterwards.
        QCOMPARE(model.index(0, 0).data(HistoryModel::IdRole).toLongLong(), newest);
        QCOMPARE(model.index(0, HistoryModel::OutcomeColumn).data().toString(), u"running"_s);
        record.finish(newest, PerformanceKind::Performed, u"exit code 0"_s, 2);
        QCOMPARE(model.index(0, HistoryModel::OutcomeColumn).data().toString(), u"exit code 0"_s);
        QCOMPARE(model.allEntries().size(), 452);
    }

    void outcomeTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // Performed shows its text alone, or "performed" without one; other kinds prefix their
        // name, and a count above 1 adds "(N times)".
        QTest::newRow("performed, said") << int(PerformanceKind::Performed) << u"shown"_s << 1 << u"shown"_s;
        QTest::newRow("performed, silent") << int(PerformanceKind::Performed) << QString() << 1 << u"performed"_s;
        QTest::newRow("late") << int(PerformanceKind::PerformedLate) << u"shown"_s << 1 << u"performed late: shown"_s;
        QTest::newRow("failed") << int(PerformanceKind::Failed) << u"mail refused: 550 recipient unknown"_s << 1
                                << u"failed: mail refused: 550 recipient unknown"_s;
        QTest::newRow("missed series") << int(PerformanceKind::Missed) << QString() << 3 << u"missed (3 times)"_s;
        QTest::newRow("running") << int(PerformanceKind::Started) << QString() << 1 << u"running"_s;
    }
    void outcomeTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, count);
        Performance p = entry(u"a"_s, PerformanceKind(kind), text);
        p.count = count;
        QTEST(HistoryTexts::outcomeText(p), "expected");
    }

    // The History window tells the outcomes in the user's language: the kinds, the texts the program wrote (also
    // with numbers, and in parts), the count; a text from elsewhere (a server's words) stays as stored. Without a
    // translation, the window says what the record says.
    void shownOutcomes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("german");
        const auto row = [](const char* name, PerformanceKind kind, const QString& text, int count,
                            const QString& german) { QTest::newRow(name) << int(kind) << text << count << german; };
        row("shown", PerformanceKind::Performed, u"shown, also sent to the desktop"_s, 1,
            u"angezeigt, auch an den Desktop gesendet"_s);
        row("late", PerformanceKind::PerformedLate, u"shown"_s, 1, u"verspätet ausgeführt: angezeigt"_s);
        row("silent", PerformanceKind::Performed, QString(), 1, u"ausgeführt"_s);
        row("running", PerformanceKind::Started, QString(), 1, u"läuft"_s);
        row("missed series", PerformanceKind::Missed, QString(), 3, u"verpasst (3-mal)"_s);
        row("dismissed", PerformanceKind::Dismissed, QString(), 1, u"verworfen"_s);
        row("snoozed", PerformanceKind::Snoozed, u"Until 2026-12-16 08:00"_s, 1,
            u"geschlummert: bis 2026-12-16 08:00"_s);
        row("interrupted", PerformanceKind::Interrupted, u"The program ended while it ran"_s, 2,
            u"unterbrochen: Das Programm wurde beendet, während es lief (2-mal)"_s);
        row("process and exit code", PerformanceKind::Failed, u"started (process 4711), exit code 3"_s, 1,
            u"fehlgeschlagen: gestartet (Prozess 4711), Exit-Code 3"_s);
        row("signal with its name", PerformanceKind::Failed, u"started, ended by signal 15 (Terminated)"_s, 1,
            u"fehlgeschlagen: gestartet, durch Signal 15 (Terminated) beendet"_s);
        row("server's words", PerformanceKind::Failed, u"mail refused: 550 recipient unknown"_s, 1,
            u"fehlgeschlagen: E-Mail abgelehnt: 550 recipient unknown"_s);
        row("parts in parts", PerformanceKind::Failed, u"TLS failure: the server would not start TLS: 454 no"_s, 1,
            u"fehlgeschlagen: TLS-Fehler: der Server wollte TLS nicht starten: 454 no"_s);
        // A "%2" inside the stored text is kept literally in the translation, not filled in.
        row("address", PerformanceKind::Failed, u"connection refused by %2.example"_s, 1,
            u"fehlgeschlagen: Verbindung von %2.example abgelehnt"_s);
        // "3x" is not a number, so the exit-code phrase is not recognized and stays English after
        // the prefix.
        row("not a number", PerformanceKind::Failed, u"exit code 3x"_s, 1, u"fehlgeschlagen: exit code 3x"_s);
        row("unknown", PerformanceKind::Performed, u"451 try again later"_s, 1, u"451 try again later"_s);
        // An unknown first part keeps the whole text as stored; only the kind is translated.
        row("unknown first part", PerformanceKind::Failed, u"Nope: refused"_s, 1, u"fehlgeschlagen: Nope: refused"_s);
    }
    void shownOutcomes()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, count);
        Performance p = entry(u"a"_s, PerformanceKind(kind), text);
        p.count = count;
        // The stored English wording. Without a translator, Shown wording must match it.
        const QString stored = HistoryTexts::outcomeText(p);
        QCOMPARE(HistoryTexts::outcomeText(p, HistoryTexts::Wording::Shown), stored);
        QTranslator german;
        QVERIFY(german.load(u":/i18n/nudgel_de"_s));
        QVERIFY(QCoreApplication::installTranslator(&german));
        QTEST(HistoryTexts::outcomeText(p, HistoryTexts::Wording::Shown), "german");
        // The listings and files for other programs stay English.
        QCOMPARE(HistoryTexts::outcomeText(p), stored);
        // Removes the translator so later tests see English again.
        QCoreApplication::removeTranslator(&german);
    }

    // The listings keep one entry per line and per CSV record, whatever the names hold.
    void listingsAndExport()
    {
        // The text holds a quote, a comma and a newline, and the name holds a tab: each could
        // split a listing line, a tab field or a CSV record.
        Performance p = entry(u"a"_s, PerformanceKind::Failed, u"550 \"no\", said\nthe server"_s);
        p.name = u"Tab\there"_s;
        const QString text = HistoryTexts::listText({p});
        // The plain listing keeps one line and four tab-separated fields, so the name's tab and
        // the text's newline do not leak through.
        QCOMPARE(text.count(u'\n'), 1);
        QCOMPARE(text.split(u'\t').size(), 4);
        // Section 1 is the data record after the header. The text field is quoted and its quotes
        // are doubled, and the embedded newline stays inside the quotes because records end in
        // "\r\n". The name's tab goes through unquoted.
        QCOMPARE(HistoryTexts::csv({p}).section(u"\r\n"_s, 1, 1),
                 HistoryTexts::whenIso(p) +
                     u",Tab\there,Launch: /bin/true,failed,\"failed: 550 \"\"no\"\", said\nthe server\""_s);
        // JSON gives the kind, a failed flag, the raw text, and the start time as ISO text that
        // converts back to the same milliseconds.
        const QJsonObject o = QJsonDocument::fromJson(HistoryTexts::listJson({p}).toUtf8()).array().at(0).toObject();
        QCOMPARE(o.value(u"outcome"_s).toString(), u"failed"_s);
        QCOMPARE(o.value(u"failed"_s).toBool(), true);
        QCOMPARE(o.value(u"text"_s).toString(), p.text);
        QCOMPARE(QDateTime::fromString(o.value(u"when"_s).toString(), Qt::ISODate).toMSecsSinceEpoch(), p.startedUtc);
    }

private:
    QString path() const { return m_dir.filePath(u"history.db"_s); }
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
