// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/calendar_file_buttons.h"
#include "edit_fixture.h"
#include "tests/support/test_support.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
const QByteArray kLunch = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nUID:lunch\r\n"
                          "DTSTART:20260601T120000\r\nSUMMARY:Lunch\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU\r\n"
                          "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\n"
                          "END:VEVENT\r\nEND:VCALENDAR\r\n";

// The box the last click left open (an import's comes once the file is read), closed after reading.
QString takeBox(TcfgForm& form, const QString& name)
{
    QMessageBox* box = nullptr;
    if (!QTest::qWaitFor([&] { return (box = form.findChild<QMessageBox*>(name)) != nullptr; }, 20'000))
        return {};
    const QString text = box->text();
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
}
} // namespace

class TestCalendarFileButtons : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Export writes the table; import adds the other program's event to the table at once, with the report of
    // what was simplified; a second import of the same file updates it instead of adding it again.
    void exportAndImport()
    {
        EditFixture e;
        TcfgForm& form = e.open(withLastingIdentities({simpleRecord(u"Tea"_s, QDate(2026, 5, 10), 0)}));
        auto* exportButton = form.findChild<QPushButton*>(u"cfgExportButton"_s);
        auto* importButton = form.findChild<QPushButton*>(u"cfgImportButton"_s);
        QVERIFY(exportButton && importButton);

        const QString out = m_dir.filePath(u"out.ics"_s);
        CalendarFileButtons::setNextPath(out);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return exportButton->isEnabled(); }, 20'000));
        QVERIFY(readBytes(out).contains("SUMMARY:Tea"));

        const QString in = m_dir.filePath(u"in.ics"_s);
        writeBytes(in, kLunch);
        for (const QString& expected : {u"1 events added, 0 updated."_s, u"0 events added, 1 updated."_s}) {
            CalendarFileButtons::setNextPath(in);
            QTest::mouseClick(importButton, Qt::LeftButton);
            const QString report = takeBox(form, u"cfgImportReport"_s);
            QVERIFY2(report.startsWith(expected) && report.contains(u"\u201cLunch\u201d"_s), qPrintable(report));
            QCOMPARE(e.f.table.recordCount(), 2);
        }
    }

    // A file that is not a calendar changes nothing and says why; Cancel in the file dialog does nothing.
    void refusedFileChangesNothing()
    {
        EditFixture e;
        TcfgForm& form = e.open(withLastingIdentities({simpleRecord(u"Tea"_s, QDate(2026, 5, 10), 0)}));
        const QList<EventRecord> before = e.f.table.storedRecords();
        const QString in = m_dir.filePath(u"bad.ics"_s);
        writeBytes(in, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        CalendarFileButtons::setNextPath(in);
        QTest::mouseClick(form.findChild<QPushButton*>(u"cfgImportButton"_s), Qt::LeftButton);
        const QString error = takeBox(form, u"cfgCalendarFileError"_s);
        QVERIFY2(error.contains(u"line 3:"_s) && error.contains(u"Nothing was imported"_s), qPrintable(error));
        CalendarFileButtons::setNextPath(std::nullopt);
        QTest::mouseClick(form.findChild<QPushButton*>(u"cfgImportButton"_s), Qt::LeftButton);
        QVERIFY(!form.findChild<QMessageBox*>());
        QCOMPARE(e.f.table.storedRecords(), before);
    }

    // A pipe picked in the file dialog is waited for off the dialog's thread: the dialog goes on (Import... is
    // off meanwhile), and the events and the report come once a writer gives the calendar. Closing the dialog
    // while nothing writes ends the wait at once and changes nothing.
    void pipeDoesNotStopTheDialog()
    {
        const QString fifo = m_dir.filePath(u"pipe.ics"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        {
            EditFixture e;
            TcfgForm& form = e.open(withLastingIdentities({simpleRecord(u"Tea"_s, QDate(2026, 5, 10), 0)}));
            auto* importButton = form.findChild<QPushButton*>(u"cfgImportButton"_s);
            CalendarFileButtons::setNextPath(fifo);
            QTest::mouseClick(importButton, Qt::LeftButton);
            QVERIFY(!importButton->isEnabled());
            // A writer can open the pipe only once the import has it open for reading.
            int writer = -1;
            QVERIFY(QTest::qWaitFor(
                [&] { return (writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) >= 0; },
                20'000));
            QCOMPARE(e.f.table.recordCount(), 1);
            QCOMPARE(::write(writer, kLunch.constData(), kLunch.size()), kLunch.size());
            ::close(writer);
            const QString report = takeBox(form, u"cfgImportReport"_s);
            QVERIFY2(report.startsWith(u"1 events added, 0 updated."_s), qPrintable(report));
            QCOMPARE(e.f.table.recordCount(), 2);
            QVERIFY(importButton->isEnabled());
        }
        EditFixture e;
        TcfgForm& form = e.open(withLastingIdentities({simpleRecord(u"Tea"_s, QDate(2026, 5, 10), 0)}));
        CalendarFileButtons::setNextPath(fifo);
        QTest::mouseClick(form.findChild<QPushButton*>(u"cfgImportButton"_s), Qt::LeftButton);
        QElapsedTimer closing;
        closing.start();
        e.form.reset();
        QVERIFY2(closing.elapsed() < 10'000, qPrintable(QString::number(closing.elapsed())));
        QCOMPARE(e.f.table.recordCount(), 1);
    }

    // An export to a pipe whose reader is slow is written off the dialog's thread: the dialog goes on (Export... is
    // off meanwhile) and the whole calendar comes through as it is read. Closing the dialog while nothing reads ends
    // the writing at once, without an error box.
    void slowPipeDoesNotStopTheDialog()
    {
        const QString fifo = m_dir.filePath(u"out-pipe.ics"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QList<EventRecord> many;
        for (int i = 0; i < 2000; ++i) // far more than a pipe holds
            many.append(simpleRecord(u"Event %1"_s.arg(i), QDate(2026, 5, 10), i * 1000));
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        {
            EditFixture e;
            TcfgForm& form = e.open(withLastingIdentities(many));
            auto* exportButton = form.findChild<QPushButton*>(u"cfgExportButton"_s);
            CalendarFileButtons::setNextPath(fifo);
            QTest::mouseClick(exportButton, Qt::LeftButton);
            QVERIFY(!exportButton->isEnabled());
            QByteArray got;
            char chunk[4096];
            QVERIFY(QTest::qWaitFor(
                [&] {
                    for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;)
                        got.append(chunk, n);
                    return exportButton->isEnabled();
                },
                30'000));
            for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;)
                got.append(chunk, n);
            QCOMPARE(got.count("BEGIN:VEVENT"), 2000);
            QVERIFY(got.trimmed().endsWith("END:VCALENDAR"));
            QVERIFY(!form.findChild<QMessageBox*>());
        }
        EditFixture e;
        TcfgForm& form = e.open(withLastingIdentities(many));
        CalendarFileButtons::setNextPath(fifo);
        QTest::mouseClick(form.findChild<QPushButton*>(u"cfgExportButton"_s), Qt::LeftButton);
        QVERIFY(!form.findChild<QPushButton*>(u"cfgExportButton"_s)->isEnabled());
        QElapsedTimer closing;
        closing.start();
        e.form.reset();
        QVERIFY2(closing.elapsed() < 10'000, qPrintable(QString::number(closing.elapsed())));
        // The writer is gone: what it put in the pipe ends there.
        char chunk[4096];
        ssize_t n = 0;
        while ((n = ::read(reader, chunk, sizeof chunk)) > 0) {
        }
        QCOMPARE(n, ssize_t{0});
        ::close(reader);
    }

    // "Perform on" shows where the current event acts and changes it; an event of another machine says so.
    void performOn()
    {
        EditFixture e;
        e.f.settings.MachineId = u"me"_s;
        EventRecord launch = simpleRecord(u"A launch"_s, QDate(2026, 5, 10), 0);
        launch.setNumber(EvField::EvType, EvLaunch);
        EventRecord note = simpleRecord(u"B note"_s, QDate(2026, 5, 10), 0);
        EventRecord foreignLaunch = simpleRecord(u"C theirs"_s, QDate(2026, 5, 10), 0);
        foreignLaunch.setNumber(EvField::EvType, EvLaunch);
        foreignLaunch.setText(EvField::EvHost, u"other"_s);
        TcfgForm& form = e.open({launch, note, foreignLaunch});
        auto* combo = form.findChild<QComboBox*>(u"cfgHostCombo"_s);
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), u"this machine"_s);
        combo->activated(1); // as a pick from the list does
        QCOMPARE(e.f.table.current().text(EvField::EvHost), u"*"_s);
        e.f.table.moveTo(1);
        QCOMPARE(combo->currentText(), u"every machine"_s);
        e.f.table.moveTo(2);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 2);
        combo->activated(0);
        QCOMPARE(e.f.table.current().text(EvField::EvHost), u"me"_s);
        QCOMPARE(combo->count(), 2);
    }
};

QTEST_MAIN(TestCalendarFileButtons)
#include "test_calendar_file_buttons.moc"
