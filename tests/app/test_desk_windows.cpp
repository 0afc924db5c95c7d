// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/main_controller.h"
#include "desk/calendar_form.h"
#include "desk/sticker_form.h"
#include "engine/ui/notification_window.h"
#include "help/help_viewer.h"
#include "help/help_window.h"
#include "resources/artwork.h"
#include "tests/support/program_run.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

// The program's own windows on the desktop as a new user first meets them.
class TestDeskWindows : public QObject
{
    Q_OBJECT

    static TStickerForm* sticker() { return find<TStickerForm>(); }
    static QJsonObject readSettings(const ProgramRun& run)
    {
        QFile file(run.settingsPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    template <typename T> static T* find()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* typed = qobject_cast<T*>(w))
                return typed;
        }
        return nullptr;
    }

private slots:
    // The windows' first showing, on the first start or on any later one: a start that ended without showing them
    // gave them no place, and the next one must not find one in the settings either.
    void firstShowingPlacesEachWindowApart_data()
    {
        QTest::addColumn<int>("earlierRuns");
        QTest::newRow("first start") << 0;
        QTest::newRow("after a start and an exit") << 1;
        QTest::newRow("after two") << 2;
    }
    void firstShowingPlacesEachWindowApart()
    {
        QFETCH(int, earlierRuns);
        ProgramRun run(QDate(2026, 12, 15), 10 * 3600 * 1000);
        for (int i = 0; i < earlierRuns; ++i)
            run.start().reset();
        if (earlierRuns > 0) {
            const QJsonObject written = readSettings(run);
            for (const char16_t* place : {u"ClockLeft", u"ClockTop", u"StickerLeft", u"StickerTop", u"CalWL", u"CalWT"})
                QVERIFY2(!written.contains(QStringView(place)), "a place no window had was written");
            QVERIFY(written.contains(u"ClockFSize"_s)); // the rest is written as before
        }
        std::unique_ptr<Program> program = run.start();
        // While every window is hidden nothing is measured: the places are taken as the first one is shown.
        QVERIFY(!program->mainController().isVisible() && !sticker()->isVisible() && !find<TnudCalForm>()->isVisible());
        program->mainController().StickItemClick();
        QVERIFY(sticker()->isVisible());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect clock = program->mainController().geometry();
        const QRect note = sticker()->geometry();
        const QRect calendar = find<TnudCalForm>()->geometry();
        for (const QRect& r : {clock, note, calendar})
            QVERIFY2(area.contains(r.topLeft()), "a window starts off the screen");
        QVERIFY(!clock.intersects(note));
        QVERIFY(!note.intersects(calendar));
        QVERIFY(clock.right() > area.center().x()); // the clock at the top right
        QVERIFY(clock.top() < note.top());
        QVERIFY(note.top() < calendar.top());
        // The places are the user's from now on: they are what the next start finds.
        program.reset();
        const QJsonObject saved = readSettings(run);
        QCOMPARE(saved.value(u"ClockLeft").toInt(), clock.x());
        QCOMPARE(saved.value(u"StickerTop").toInt(), note.y());
        QCOMPARE(saved.value(u"CalWT").toInt(), calendar.y());
        program = run.start();
        QCOMPARE(program->mainController().pos(), clock.topLeft());
        QCOMPARE(find<TnudCalForm>()->pos(), calendar.topLeft());
    }

    void storedPlacesAreKept()
    {
        ProgramRun run(QDate(2026, 12, 15), 10 * 3600 * 1000);
        run.start().reset(); // a first start writes the settings, without places: no window was shown
        QFile file(run.settingsPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        // Places the user chose, the top-left corner among them.
        const std::pair<const char16_t*, int> places[] = {{u"ClockLeft", 0},   {u"ClockTop", 0}, {u"StickerLeft", 40},
                                                          {u"StickerTop", 50}, {u"CalWL", 60},   {u"CalWT", 70}};
        for (const auto& [name, value] : places)
            saved.insert(QString::fromUtf16(name), value);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(saved).toJson());
        file.close();

        std::unique_ptr<Program> program = run.start();
        QCOMPARE(program->mainController().pos(), QPoint(0, 0));
        QCOMPARE(sticker()->pos(), QPoint(40, 50));
        QCOMPARE(find<TnudCalForm>()->pos(), QPoint(60, 70));
    }

    void everyWindowShowsTheProgramsIcon()
    {
        ProgramRun run(QDate(2026, 12, 15), 10 * 3600 * 1000);
        std::unique_ptr<Program> program = run.start();
        program->mainController().Help->showContents();
        const QImage icon = Artwork::applicationIcon().pixmap(32).toImage();
        for (QWidget* w : {static_cast<QWidget*>(find<TnudNotifForm>()), static_cast<QWidget*>(find<TnudCalForm>()),
                           static_cast<QWidget*>(program->mainController().Help->window())}) {
            QVERIFY(w);
            QCOMPARE(w->windowIcon().pixmap(32).toImage(), icon);
        }
    }
};

QTEST_MAIN(TestDeskWindows)
#include "test_desk_windows.moc"
