// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/request_dispatcher.h"

#include "engine/event_record.h"
#include "engine/performance_record.h"

#include <QDir>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// A program whose dialogs run a nested event loop, as modal dialogs do; `whileOpen` runs inside it and closes it.
class FakeProgram final : public CommandTarget
{
public:
    // Reports whether a dialog's nested loop is running. Only then does it count the raise and log
    // "raise " plus the token, even an empty one, which is how the token test gets its trailing
    // "raise ".
    bool raiseModalWindow(const QString& activationToken) override
    {
        if (m_dialog) {
            ++raised;
            tokens.append(u"raise "_s + activationToken);
        }
        return m_dialog != nullptr;
    }
    // Logs every command in order, and logs a token with the command's method name only when the
    // token is non-empty. Properties and Wizard block here in a nested loop until closeDialog
    // quits it, so later requests from the dispatcher arrive while this call is still on the
    // stack.
    void perform(WindowCommand command, const QString& activationToken) override
    {
        performed.append(command);
        if (!activationToken.isEmpty())
            tokens.append(CommandLine::methodName(command) + u' ' + activationToken);
        if (command == WindowCommand::Properties || command == WindowCommand::Wizard) {
            QEventLoop loop;
            m_dialog = &loop;
            // With the loop as context and a zero delay, the lambda runs inside loop.exec() after
            // m_dialog is set, so whileOpen sees the dialog as open.
            QTimer::singleShot(0, &loop, [this] {
                if (whileOpen)
                    whileOpen();
                closeDialog();
            });
            loop.exec();
            // Cleared only after exec returns, so dialogOpen stays true for the whole of
            // whileOpen.
            m_dialog = nullptr;
        }
    }
    QList<EventRecord> events() const override { return records; }
    // A fixed clock: 12 × 3,600,000 ms after midnight is 12:00, on the same day as the "Soon"
    // event.
    LocalTime now() const override { return {QDate(2026, 12, 15), 12 * 3'600'000}; }
    // Answers synchronously and with success, so a caller's callback has run before importCalendar
    // returns.
    void importCalendar(const QString& path, ImportDone done) override
    {
        imported.append(path);
        done({true, u"imported"_s});
    }
    QStringList imported;
    void syncCalendar(std::function<void(bool, const QString&)> done) override { done(true, u"synced"_s); }
    bool engineDisabled() const override { return disabled; }
    QString machineId() const override { return u"machine-a"_s; }
    const PerformanceRecord& performanceRecord() const override { return record; }

    bool dialogOpen() const { return m_dialog != nullptr; }
    // Valid only while a dialog is open, because m_dialog is null otherwise.
    void closeDialog() { m_dialog->quit(); }

    // Runs once inside each dialog that opens; when null, the dialog closes as soon as its loop
    // starts.
    std::function<void()> whileOpen;
    QList<WindowCommand> performed;
    QStringList tokens; // the activation tokens windows were brought forward with
    int raised = 0;
    QList<EventRecord> records;
    bool disabled = false;
    PerformanceRecord record{QDir::home().filePath(u"history.db"_s)};

private:
    QEventLoop* m_dialog = nullptr;
};

// The time is in milliseconds after midnight: hour 18 gives 64,800,000, which is 18:00.
EventRecord makeEvent(const QString& name, QDate date, int hour)
{
    EventRecord r;
    r.setText(EvField::EvName, name);
    r.setDate(EvField::EvDate, date);
    r.setTime(EvField::EvTime, hour * 3'600'000);
    r.setNumber(EvField::EvType, EvNotification);
    return r;
}
} // namespace

// Drives RequestDispatcher against FakeProgram. Requests run from the event loop, so most checks
// wait with QTRY.
class TestRequestDispatcher : public QObject
{
    Q_OBJECT
private slots:
    void burstOpensOneDialogAndRaisesIt()
    {
        FakeProgram program;
        RequestDispatcher dispatcher;
        dispatcher.setTarget(&program);
        bool checkedWhileOpen = false;
        program.whileOpen = [&] {
            // While the dialog is open, more requests raise it; the wizard cannot open beside it.
            dispatcher.request(WindowCommand::Properties);
            dispatcher.request(WindowCommand::Wizard);
            // Both requests went to raiseModalWindow rather than to perform.
            QCOMPARE(program.raised, 2);
            // Other commands still run while the dialog is open.
            dispatcher.request(WindowCommand::ShowClock);
            // ShowClock runs from the event loop nested in the dialog. The count of two is the
            // open Properties plus ShowClock.
            QTRY_COMPARE(program.performed.size(), 2);
            QCOMPARE(program.performed.last(), WindowCommand::ShowClock);
            checkedWhileOpen = true;
        };
        // All hundred requests are queued before the event loop runs; the checks below expect a
        // single Properties from them.
        for (int i = 0; i < 100; ++i)
            dispatcher.request(WindowCommand::Properties);
        QVERIFY(program.performed.isEmpty()); // nothing runs inside the caller's request
        QTRY_VERIFY(checkedWhileOpen);
        QVERIFY(!program.dialogOpen());
        QCOMPARE(program.performed.count(WindowCommand::Properties), 1);
        // Once it is closed, the next request opens one again.
        program.whileOpen = nullptr;
        dispatcher.request(WindowCommand::Wizard);
        QTRY_COMPARE(program.performed.last(), WindowCommand::Wizard);
        // Properties, ShowClock and Wizard, in that order.
        QCOMPARE(program.performed.size(), 3);
    }

    // A second start's activation token goes with the window it asked for: the next dialog opened or raised, once.
    void activationTokenGoesWithTheNextDialog()
    {
        FakeProgram program;
        RequestDispatcher dispatcher;
        dispatcher.setTarget(&program);
        bool checkedWhileOpen = false;
        program.whileOpen = [&] {
            // Set while Properties is open. The Wizard request raises the dialog with "second",
            // and the Properties request after it finds no token left and raises it with an empty
            // one.
            dispatcher.setActivationToken(u"second"_s);
            dispatcher.request(WindowCommand::Wizard);
            dispatcher.request(WindowCommand::Properties);
            checkedWhileOpen = true;
        };
        dispatcher.setActivationToken(u"first"_s);
        // ShowClock opens no dialog, so "first" is kept for the Properties request that follows.
        dispatcher.request(WindowCommand::ShowClock);
        dispatcher.request(WindowCommand::Properties);
        QTRY_VERIFY(checkedWhileOpen);
        QTRY_VERIFY(!program.dialogOpen());
        program.whileOpen = nullptr;
        dispatcher.request(WindowCommand::Wizard);
        QTRY_COMPARE(program.performed.last(), WindowCommand::Wizard);
        // Traced: "first" went to Properties, not to ShowClock, and "second" went to the first
        // raise. The second raise and the closing Wizard got no token, and perform logs no empty
        // token.
        QCOMPARE(program.tokens, (QStringList{u"Properties first"_s, u"raise second"_s, u"raise "_s}));
    }

    void requestsWaitForTheProgram()
    {
        FakeProgram program;
        RequestDispatcher dispatcher;
        dispatcher.request(WindowCommand::ShowCalendar);
        dispatcher.request(WindowCommand::Disable);
        // There is no target yet. The 20 ms give the dispatcher's event loop a chance to run, and
        // the requests must still be held.
        QTest::qWait(20);
        dispatcher.setTarget(&program);
        // Both run once the target is set, in the order they were requested.
        QTRY_COMPARE(program.performed, (QList<WindowCommand>{WindowCommand::ShowCalendar, WindowCommand::Disable}));
    }

    void scriptAnswersComeFromTheProgram()
    {
        FakeProgram program;
        RequestDispatcher dispatcher;
        // With no target, the answer is empty.
        QCOMPARE(dispatcher.next(), QString());
        dispatcher.setTarget(&program);
        // Now is 12:00 on 2026-12-15, so "Soon" at 18:00 that day comes before "Later" at 09:00
        // the next day.
        program.records = {makeEvent(u"Later"_s, QDate(2026, 12, 16), 9),
                           makeEvent(u"Soon"_s, QDate(2026, 12, 15), 18)};
        // One line per event: the ISO local time, a tab, then the name.
        QCOMPARE(dispatcher.next(), u"2026-12-15T18:00:00\tSoon\n"_s);
        // The plain list has one line per event, and there are two events.
        QCOMPARE(dispatcher.list(false).count(u'\n'), 2);
        QVERIFY(dispatcher.list(true).trimmed().startsWith(u'['));
        Performance entry;
        entry.uid = u"u1"_s;
        entry.name = u"Backup"_s;
        entry.kind = PerformanceKind::Failed;
        entry.text = u"exit code 3"_s;
        program.record.add(entry);
        // Two tabs in a row: an empty field lies between the name and the outcome text.
        QVERIFY(dispatcher.history(false).contains(u"Backup\t\tfailed: exit code 3\n"_s));
        QVERIFY(dispatcher.history(true).contains(u"\"outcome\": \"failed\""_s));
        program.disabled = true;
        // A disabled engine answers nothing, just as with no target.
        QCOMPARE(dispatcher.next(), QString());
    }

    // An import changes the table at once; a dialog that edits it (and whose Cancel would take it back) or a
    // program not yet up refuses it with a reason.
    void importWaitsForNoDialog()
    {
        FakeProgram program;
        RequestDispatcher dispatcher;
        const auto import = [&dispatcher] {
            // The callback overwrites this only if it runs before importCalendar returns, so "no
            // answer" would show that it did not.
            CalendarImport::Outcome outcome{false, u"no answer"_s};
            dispatcher.importCalendar(u"/a.ics"_s, [&outcome](const CalendarImport::Outcome& o) { outcome = o; });
            return outcome;
        };
        // Before setTarget, the refusal mentions the program starting.
        QVERIFY(import().text.contains(u"starting"_s));
        dispatcher.setTarget(&program);
        bool refusedWhileOpen = false;
        program.whileOpen = [&] {
            const CalendarImport::Outcome refused = import();
            refusedWhileOpen = !refused.ok && refused.text.contains(u"close it"_s);
        };
        dispatcher.request(WindowCommand::Properties);
        QTRY_VERIFY(refusedWhileOpen);
        // The refused import never reached the program.
        QVERIFY(program.imported.isEmpty());
        QTRY_VERIFY(!program.dialogOpen());
        // After the dialog closes, the program's own answer is passed through.
        QCOMPARE(import().text, u"imported"_s);
        QCOMPARE(program.imported, QStringList{u"/a.ics"_s});
    }
};

// Only QEventLoop and QTimer are used, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestRequestDispatcher)
#include "test_request_dispatcher.moc"
