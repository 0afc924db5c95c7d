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
    template <typename T> static T* find()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* typed = qobject_cast<T*>(w))
                return typed;
        }
        return nullptr;
    }

private slots:
    void firstStartPlacesEachWindowApart()
    {
        ProgramRun run(QDate(2026, 12, 15), 10 * 3600 * 1000);
        std::unique_ptr<Program> program = run.start();
        // While every window is hidden nothing is measured: the places are taken as the first one is shown.
        QVERIFY(!nudForm->isVisible() && !sticker()->isVisible() && !find<TnudCalForm>()->isVisible());
        nudForm->StickItemClick();
        QVERIFY(sticker()->isVisible());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect clock = nudForm->geometry();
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
        QFile file(run.settingsPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(saved.value(u"ClockLeft").toInt(), clock.x());
        QCOMPARE(saved.value(u"StickerTop").toInt(), note.y());
        QCOMPARE(saved.value(u"CalWT").toInt(), calendar.y());
    }

    void storedPlacesAreKept()
    {
        ProgramRun run(QDate(2026, 12, 15), 10 * 3600 * 1000);
        run.start().reset(); // a first start writes every setting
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
        QCOMPARE(nudForm->pos(), QPoint(0, 0));
        QCOMPARE(sticker()->pos(), QPoint(40, 50));
        QCOMPARE(find<TnudCalForm>()->pos(), QPoint(60, 70));
    }

    void everyWindowShowsTheProgramsIcon()
    {
        ProgramRun run(QDate(2026, 12, 15), 10 * 3600 * 1000);
        std::unique_ptr<Program> program = run.start();
        nudForm->Help->showContents();
        const QImage icon = Artwork::applicationIcon().pixmap(32).toImage();
        for (QWidget* w : {static_cast<QWidget*>(find<TnudNotifForm>()), static_cast<QWidget*>(find<TnudCalForm>()),
                           static_cast<QWidget*>(nudForm->Help->window())}) {
            QVERIFY(w);
            QCOMPARE(w->windowIcon().pixmap(32).toImage(), icon);
        }
    }
};

QTEST_MAIN(TestDeskWindows)
#include "test_desk_windows.moc"
