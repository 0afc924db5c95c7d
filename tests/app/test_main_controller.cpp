#include "app/error_box.h"
#include "app/main_controller.h"
#include "app/nudgel_application.h"
#include "settings/json_settings_store.h"
#include "engine/event_engine.h"
#include "engine/event_file.h"
#include "tests/support/manual_clock.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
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
} // namespace

class TestMainController : public QObject
{
    Q_OBJECT

    QString m_settingsPath;
    QString m_folder;
    ManualClock m_clock{QDate(2026, 5, 9), 10 * 3'600'000};
    QStringList m_boxes;

    AppEnvironment env(JsonSettingsStore& store)
    {
        AppEnvironment e;
        e.clock = &m_clock;
        e.settingsStore = &store;
        e.eventFolder = m_folder;
        return e;
    }

private slots:
    void init()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir(config + u"/nudgel"_s).removeRecursively();
        m_settingsPath = config + u"/nudgel/settings.json"_s;
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nudgel"_s;
        QDir(m_folder).removeRecursively();
        m_boxes.clear();
        ErrorBox::setHandler([this](const QString& caption, const QString& text) { m_boxes << caption + u'|' + text; });
    }
    void cleanup() { ErrorBox::setHandler({}); }

    void firstStartWithNothingStored()
    {
        JsonSettingsStore store(m_settingsPath);
        {
            TnudForm form(env(store));
            QCOMPARE(nudForm, &form);
            QCOMPARE(form.table().recordCount(), 0);
            QVERIFY(form.table().isEmpty());
            QVERIFY(!form.isVisible());
            QVERIFY(!form.PropertiesOpen);
            QVERIFY(!form.engine().MailCheckBusy() && !form.engine().MailSendBusy() && !form.engine().SyncBusy());
            QVERIFY(form.ScrollBarWidth > 0);
        }
        QCOMPARE(readJson(m_settingsPath).size(), 56);
        QVERIFY(m_boxes.isEmpty());
        QCOMPARE(nudForm, nullptr);
    }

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

    void unwritableStoreShowsTheRegistryError()
    {
        writeBytes(QFileInfo(m_settingsPath).absolutePath(), "not a folder"_ba);
        JsonSettingsStore store(m_settingsPath);
        {
            TnudForm form(env(store));
            QCOMPARE(m_boxes, QStringList{u"Nudgel!|Error in system registry"_s});
            QCOMPARE(form.settings().Port, 110); // goes on with the defaults
            form.SaveSettings();
            QCOMPARE(m_boxes.size(), 2);
        }
        QFile::remove(QFileInfo(m_settingsPath).absolutePath());
    }

    void endingSavesTheClockPlace()
    {
        writeJson(m_settingsPath, QJsonObject{});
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

    void clockKeepsItsStoredPlaceEvenOffScreen()
    {
        JsonSettingsStore store(m_settingsPath);
        Settings stored;
        stored.ClockLeft = -5000;
        stored.ClockTop = 9000;
        {
            TnudForm form(env(store));
            form.settings().ClockLeft = stored.ClockLeft;
            form.settings().ClockTop = stored.ClockTop;
            form.move(stored.ClockLeft, stored.ClockTop);
        }
        JsonSettingsStore again(m_settingsPath);
        TnudForm form(env(again));
        QCOMPARE(form.pos(), QPoint(-5000, 9000));
    }

    void exceptionInAHandlerIsShownAndTheProgramGoesOn()
    {
        ThrowingObject target;
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&target);
        QCOMPARE(m_boxes, QStringList{u"Nudgel!|handler failed"_s});
        bool ran = false;
        QMetaObject::invokeMethod(
            &target, [&] { ran = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QVERIFY(ran);
    }
};

int main(int argc, char** argv)
{
    NudgelApplication app(argc, argv);
    TestMainController test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_main_controller.moc"
