// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/error_box.h"
#include "app/main_controller.h"
#include "app/nudgel_application.h"
#include "app/program.h"
#include "app/program_commands.h"
#include "app/request_dispatcher.h"
#include "desk/calendar_form.h"
#include "desk/clock_face.h"
#include "desk/sticker_form.h"
#include "settings/json_settings_store.h"
#include "settings/password_vault.h"
#include "engine/event_engine.h"
#include "engine/event_file.h"
#include "engine/ui/notification_window.h"
#include "platform/clock.h"
#include "tests/support/manual_clock.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QListWidget>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
// Throws only for a QEvent::User; every other event goes on to QObject::event, so the queued call
// that exceptionInAHandlerIsShownAndTheProgramGoesOn posts after the throw is still handled
// normally.
class ThrowingObject : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(e);
    }
};
// A keyring that counts how often it is asked.
class CountingVault final : public PasswordVault
{
public:
    // Counts each call and returns whatever stored holds, so reads tells how often the keyring was
    // asked; keyringIsAskedOnlyOnceThePasswordIsNeeded expects 0 before fetchPassword and 1 after
    // two fetches.
    std::optional<QString> readPassword() override
    {
        ++reads;
        return stored;
    }
    // Counts and overwrites stored; the test expects no write from a save made before the password
    // was fetched, and stored unchanged after one made later.
    bool writePassword(const QString& password) override
    {
        ++writes;
        stored = password;
        return true;
    }
    // Starts empty; the test fills it before building the form, so the first read returns that
    // text.
    QString stored;
    int reads = 0;
    int writes = 0;
};

// A store on a full disk: everything reads as missing, and no save ever reaches the disk.
class FullDiskStore final : public SettingsStore
{
public:
    // Opening always succeeds, so no "Error in system registry" box appears; the test checks
    // m_boxes stays empty.
    bool open(bool) override { return true; }
    // The failure shows up only at close, reported as "disk full"; the test expects it as the line
    // "Cannot save settings: disk full" in the notification window.
    bool close() override
    {
        reportSaveFailure(u"disk full"_s);
        return false;
    }
    // Every read answers missing and contains answers false, so nothing stored is ever seen.
    std::optional<QString> readText(QStringView) const override { return std::nullopt; }
    std::optional<qint32> readNumber(QStringView) const override { return std::nullopt; }
    // Writes claim success; only close reports the failure.
    bool writeText(QStringView, const QString&) override { return true; }
    bool writeNumber(QStringView, qint32) override { return true; }
    bool contains(QStringView) const override { return false; }
};
} // namespace

// Each test builds a form or a whole Program on a settings file under the generic config location
// and an event folder under the generic data location, with a manual clock and error boxes caught
// in m_boxes.
class TestMainController : public QObject
{
    Q_OBJECT

    QString m_settingsPath;
    // Event folder handed to every form through env; init empties it.
    QString m_folder;
    // Starts on 9 May 2026 at 10:00 (10 × 3,600,000 ms after midnight) and moves only when a test
    // advances it, so hourly behaviour is checked without waiting.
    ManualClock m_clock{QDate(2026, 5, 9), 10 * 3'600'000};
    // One entry per error box, as caption and text joined by '|', e.g. "Nudgel!|handler failed".
    QStringList m_boxes;

    // Gives the manual clock, the given store and the event folder; no vault is set here, so a
    // test that needs one sets e.vault itself.
    AppEnvironment env(SettingsStore& store)
    {
        AppEnvironment e;
        e.clock = &m_clock;
        e.settingsStore = &store;
        e.eventFolder = m_folder;
        return e;
    }

private slots:
    // Removes the whole nudgel config folder and the event folder, so each test begins as a first
    // start.
    void init()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir(config + u"/nudgel"_s).removeRecursively();
        m_settingsPath = config + u"/nudgel/settings.json"_s;
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nudgel"_s;
        QDir(m_folder).removeRecursively();
        m_boxes.clear();
        // Replaces the error dialog so a box never blocks the test and each one can be compared.
        ErrorBox::setHandler([this](const QString& caption, const QString& text) { m_boxes << caption + u'|' + text; });
    }
    // Drops the handler so it captures this test only while it runs.
    void cleanup() { ErrorBox::setHandler({}); }

    // The form lives in its own scope so everything it writes on ending is on disk before the file
    // is counted.
    void firstStartWithNothingStored()
    {
        JsonSettingsStore store(m_settingsPath);
        {
            TnudForm form(env(store));
            QCOMPARE(form.table().recordCount(), 0);
            QVERIFY(form.table().isEmpty());
            QVERIFY(!form.isVisible());
            QVERIFY(!form.PropertiesOpen);
            // No mail check, mail send or sync is running right after start.
            QVERIFY(!form.engine().MailCheckBusy() && !form.engine().MailSendBusy() && !form.engine().SyncBusy());
            QVERIFY(form.ScrollBarWidth > 0);
        }
        // Every setting but the places of the desk windows, none of which was shown.
        QCOMPARE(readJson(m_settingsPath).size(), 61);
        QVERIFY(m_boxes.isEmpty());
    }

    // The identity is written with the first start's settings, read back by every later start, and made for
    // settings kept from before there was one.
    void machineIdentityIsMadeOnceAndKept()
    {
        // Each form is scoped so its end writes reach the file before the next start reads it.
        JsonSettingsStore store(m_settingsPath);
        QString first;
        {
            TnudForm form(env(store));
            first = form.settings().MachineId;
        }
        QVERIFY(!first.isEmpty());
        QCOMPARE(readJson(m_settingsPath).value(u"MachineId").toString(), first);
        {
            TnudForm form(env(store));
            QCOMPARE(form.settings().MachineId, first);
        }

        // Removing MachineId makes settings that have no identity; the third start must make a
        // new, non-empty one that differs from the first and is written back.
        QJsonObject older = readJson(m_settingsPath);
        older.remove(u"MachineId"_s);
        writeJson(m_settingsPath, older);
        QString made;
        {
            TnudForm form(env(store));
            made = form.settings().MachineId;
        }
        QVERIFY(!made.isEmpty() && made != first);
        QCOMPARE(readJson(m_settingsPath).value(u"MachineId").toString(), made);
    }

    // The file holds b (1 June), c (1 May), a (1 July) in that order, and Index names DDateIndex;
    // the test expects a, b, c, the latest date first, not the file order.
    void startLoadsEventsInTheStoredOrder()
    {
        QDir().mkpath(m_folder);
        QVERIFY(EventFile::write(m_folder + u"/nudgel.dat"_s, {simpleRecord(u"b"_s, QDate(2026, 6, 1), 0),
                                                               simpleRecord(u"c"_s, QDate(2026, 5, 1), 0),
                                                               simpleRecord(u"a"_s, QDate(2026, 7, 1), 0)}));
        writeJson(m_settingsPath, QJsonObject{{u"Index"_s, u"DDateIndex"_s}});
        JsonSettingsStore store(m_settingsPath);
        TnudForm form(env(store));
        QCOMPARE(form.table().recordCount(), 3);
        QCOMPARE(form.table().orderName(), u"DDateIndex"_s);
        QStringList names;
        for (int i = 0; i < 3; ++i)
            names << form.table().at(i).text(EvField::EvName);
        QCOMPARE(names, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    }

    // A plain file sits where the settings folder should be, so the store cannot create its
    // folder.
    void unwritableStoreShowsTheRegistryError()
    {
        writeBytes(QFileInfo(m_settingsPath).absolutePath(), "not a folder"_ba);
        JsonSettingsStore store(m_settingsPath);
        {
            TnudForm form(env(store));
            QCOMPARE(m_boxes, QStringList{u"Nudgel!|Error in system registry\n"_s +
                                          QFileInfo(m_settingsPath).absolutePath() + u": not a folder"_s});
            QCOMPARE(form.settings().Port, 110); // goes on with the defaults
            // A save with the broken store shows a second box; each failing save reports again.
            form.SaveSettings();
            QCOMPARE(m_boxes.size(), 2);
        }
        // init's removeRecursively is for folders, so the file at the folder's path is removed
        // here.
        QFile::remove(QFileInfo(m_settingsPath).absolutePath());
    }

    // Three saves at the same moment give one line; after the clock moves one hour a further save
    // adds a second.
    void failingSaveIsToldInTheNotificationWindowHourly()
    {
        FullDiskStore store;
        TnudForm form(env(store));
        TnudNotifForm notif;
        form.attachNotificationWindow(&notif);
        const auto lines = [&] {
            QStringList out;
            for (int i = 0; i < notif.nudList->count(); ++i)
                out << notif.nudList->item(i)->text();
            return out;
        };
        form.SaveSettings();
        form.SaveClockSettings();
        form.SaveStickerSettings();
        QCOMPARE(lines(), QStringList{u"Cannot save settings: disk full"_s});
        QVERIFY(m_boxes.isEmpty()); // the store opened: not the registry error
        m_clock.advance(3'600'000);
        form.SaveClockSettings();
        QCOMPARE(lines().size(), 2);
    }

    // An import through the bus on a full disk: the caller hears that the events could not be saved, and the
    // notification window says so; once there is room the same import goes through and reaches the disk.
    void importOnAFullDiskIsAFailureAndShown()
    {
        // mount needs root; without it the test is skipped rather than failed.
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QDir().mkpath(m_folder);
        const QByteArray mountPoint = QFile::encodeName(m_folder);
        // A 256 KiB tmpfs is mounted over the event folder, so only event saves run out of room.
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0)
            QSKIP("cannot mount a small file system here");
        // Lazy unmount on every exit, skip and failure included.
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
        // The calendar goes in the settings folder, outside the small mount, so reading it never
        // fails for space.
        const QString calendar = QFileInfo(m_settingsPath).absolutePath() + u"/in.ics"_s;
        QDir().mkpath(QFileInfo(calendar).absolutePath());
        writeBytes(calendar, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nUID:full-1\r\n"
                             "DTSTART:20300101T100000Z\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");

        JsonSettingsStore store(m_settingsPath);
        TnudForm form(env(store));
        TnudNotifForm notif;
        form.attachNotificationWindow(&notif);
        ProgramCommands commands(form);
        RequestDispatcher dispatcher;
        dispatcher.setTarget(&commands);
        // Waits up to 30 s for the callback; QTRY_VERIFY returns from the function it sits in, so
        // it sits in an inner lambda returning void, and a default Outcome comes back if the wait
        // failed.
        const auto import = [&] {
            std::optional<CalendarImport::Outcome> answer;
            dispatcher.importCalendar(calendar, [&answer](const CalendarImport::Outcome& o) { answer = o; });
            [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 30'000); }();
            return answer.value_or(CalendarImport::Outcome{});
        };

        // 4096-byte writes until one fails, then single bytes until no room is left; Unbuffered
        // sends each write straight to the file.
        QFile filler(m_folder + u"/filler"_s);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        while (filler.write(block.left(1)) > 0) {
        }
        filler.close();

        const CalendarImport::Outcome refused = import();
        QVERIFY2(!refused.ok && refused.text.contains(u"cannot be saved (disk full)"_s), qPrintable(refused.text));
        // A failed import leaves no event file, or one without records.
        QVERIFY(!QFileInfo::exists(m_folder + u"/nudgel.dat"_s) ||
                EventFile::read(m_folder + u"/nudgel.dat"_s).records.isEmpty());
        bool shown = false;
        for (int i = 0; i < notif.nudList->count(); ++i)
            shown = shown || notif.nudList->item(i)->text() == u"Cannot save events: disk full"_s;
        QVERIFY(shown);

        QVERIFY(QFile::remove(m_folder + u"/filler"_s));
        // The same import once room is free again.
        const CalendarImport::Outcome done = import();
        QVERIFY2(done.ok, qPrintable(done.text));
        QVERIFY2(done.text.startsWith(u"0 events added, 1 updated."_s), qPrintable(done.text)); // kept meanwhile
        // Exactly one record, the calendar's event with UID full-1.
        const QList<EventRecord> saved = EventFile::read(m_folder + u"/nudgel.dat"_s).records;
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].text(EvField::EvUID), u"full-1"_s);
    }

    // Settings hold ClockLeft/ClockTop 10; the form is moved and, when its scope ends, writes
    // 123,45 and ClockOnTop 0.
    void endingSavesTheClockPlace()
    {
        // A clock that has a place of its own, moved since.
        writeJson(m_settingsPath, QJsonObject{{u"ClockLeft"_s, 10}, {u"ClockTop"_s, 10}});
        JsonSettingsStore store(m_settingsPath);
        {
            TnudForm form(env(store));
            form.move(123, 45);
        }
        const QJsonObject json = readJson(m_settingsPath);
        QCOMPARE(json.value(u"ClockLeft"), QJsonValue(123));
        QCOMPARE(json.value(u"ClockTop"), QJsonValue(45));
        QCOMPARE(json.value(u"ClockOnTop"), QJsonValue(0));
        QVERIFY(!json.contains(u"Port")); // only the clock settings are written at the end
    }

    void clockStaysOnTheDesktop_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("expected");
        // Virtual geometry spans every screen, so points between screens still count as on the
        // desktop.
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        QTest::newRow("on the desktop") << QPoint(40, 30) << QPoint(40, 30);
        QTest::newRow("left of it and above") << QPoint(-5000, -20) << desktop.topLeft();
        QTest::newRow("beyond the bottom right") << QPoint(9000, 9000) << QPoint(-1, -1); // against the corner
    }
    void clockStaysOnTheDesktop()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, expected);
        writeJson(m_settingsPath, QJsonObject{{u"ClockLeft"_s, stored.x()}, {u"ClockTop"_s, stored.y()}});
        JsonSettingsStore store(m_settingsPath);
        TnudForm form(env(store));
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        // A (-1,-1) row means against the bottom right corner: with a desktop right edge of 1919
        // and a 200-pixel-wide form, x = 1919 − 200 + 1 = 1720, putting the form's right edge on
        // 1919.
        if (expected == QPoint(-1, -1))
            expected = desktop.bottomRight() - QPoint(form.width(), form.height()) + QPoint(1, 1);
        QCOMPARE(form.pos(), expected);
    }

    void extremeNumbersKeepEveryWindowOnItsScreen_data() { addExtremeNumberRows(); }
    // Every number setting takes the same extreme value; each desk window must be visible, inside
    // the virtual desktop, no larger than the primary screen and not empty, and the clock font
    // between 6 and 200 points.
    void extremeNumbersKeepEveryWindowOnItsScreen()
    {
        QFETCH(double, value);
        writeJson(m_settingsPath, everyNumberSetTo(value));
        JsonSettingsStore store(m_settingsPath);
        Program program(env(store));
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QList<QWidget*> windows = {&program.mainController(), &program.sticker(), &program.calendar()};
        for (QWidget* window : windows) {
            const QString name = window->objectName();
            QVERIFY2(window->isVisible(), qPrintable(name));
            QVERIFY2(screen->virtualGeometry().contains(window->frameGeometry()),
                     qPrintable(name + u" "_s + QString::number(window->frameGeometry().right()) + u","_s +
                                QString::number(window->frameGeometry().bottom())));
            const QSize largest = screen->geometry().size();
            QVERIFY2(window->width() <= largest.width() && window->height() <= largest.height(), qPrintable(name));
            QVERIFY2(window->width() > 0 && window->height() > 0, qPrintable(name));
        }
        const int clockPoints = program.mainController().DingClock->font().pointSize();
        QVERIFY(clockPoints >= 6 && clockPoints <= 200);
    }

    // The keyring is asked for the mail password once, when something needs the password; saving the settings
    // before that (as every firing does) neither asks it nor makes it forget the password.
    void keyringIsAskedOnlyOnceThePasswordIsNeeded()
    {
        // The vault holds "from keyring" from the start.
        JsonSettingsStore store(m_settingsPath);
        CountingVault vault;
        vault.stored = u"from keyring"_s;
        AppEnvironment e = env(store);
        e.vault = &vault;
        TnudForm form(e);
        // Empty right after start: the constructor does not read the keyring.
        QVERIFY(form.settings().Pas.isEmpty());
        form.SaveSettings();
        // A save before anything needs the password neither reads nor writes the keyring.
        QCOMPARE(vault.reads + vault.writes, 0);
        QCOMPARE(readJson(m_settingsPath).value(u"Pas"_s).toString(), QString());

        // Two fetches in a row read the keyring once; the second uses the password already kept.
        form.fetchPassword();
        form.fetchPassword();
        QCOMPARE(vault.reads, 1);
        QCOMPARE(form.settings().Pas, u"from keyring"_s);
        // A save once the password is known leaves the keyring's value as it was and still writes
        // Pas empty to the file.
        form.SaveSettings();
        QCOMPARE(vault.stored, u"from keyring"_s);
        QCOMPARE(readJson(m_settingsPath).value(u"Pas"_s).toString(), QString());
    }

    // sendPostedEvents delivers the User event, which throws; the test expects its message as a
    // box.
    void exceptionInAHandlerIsShownAndTheProgramGoesOn()
    {
        ThrowingObject target;
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&target);
        QCOMPARE(m_boxes, QStringList{u"Nudgel!|handler failed"_s});
        // A queued call after the throw still runs, so the event loop keeps working.
        bool ran = false;
        QMetaObject::invokeMethod(
            &target, [&] { ran = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QVERIFY(ran);
    }
};

// Runs the tests under the program's own NudgelApplication; the exception test depends on how it
// handles an exception thrown from an event handler.
int main(int argc, char** argv)
{
    NudgelApplication app(argc, argv);
    TestMainController test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_main_controller.moc"
