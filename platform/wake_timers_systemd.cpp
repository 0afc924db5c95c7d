// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/wake_timers_systemd.h"

#include "platform/dbus_async.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Every call addresses the same manager object and interface, whichever bus carries it.
const QString kService = u"org.freedesktop.systemd1"_s;
const QString kPath = u"/org/freedesktop/systemd1"_s;
const QString kManager = u"org.freedesktop.systemd1.Manager"_s;
// The only thing a wake timer starts.
const QString kTrue = u"/bin/true"_s;
// A call to the user's manager ends quickly; one to the system's may wait for the user to answer polkit's question.
constexpr int kUserTimeoutMs = 25'000;
// Five minutes, so a polkit password prompt has time to be answered.
constexpr int kSystemTimeoutMs = 5 * 60'000;

// The D-Bus shapes of a transient unit's properties: (sv), (sa(sv)), a calendar moment (ss) and a command (sasb).
struct UnitProperty
{
    QString name;
    QDBusVariant value;
};
using UnitProperties = QList<UnitProperty>;
// An auxiliary unit sent with StartTransientUnit as (sa(sv)): the unit's name and its properties.
struct AuxUnit
{
    QString name;
    UnitProperties properties;
};
// (ss): the kind of timer, such as OnCalendar, and its calendar expression.
struct CalendarMoment
{
    QString base;
    QString moment;
};
// (sasb): the program, its full argument list with argv[0] included, and whether a failure is
// ignored.
struct ExecCommand
{
    QString path;
    QStringList argv;
    bool ignoreFailure = false;
};
} // namespace

// The metatypes are declared at global scope, outside the anonymous namespace that holds the
// structs.
Q_DECLARE_METATYPE(UnitProperty)
Q_DECLARE_METATYPE(AuxUnit)
Q_DECLARE_METATYPE(CalendarMoment)
Q_DECLARE_METATYPE(ExecCommand)

namespace {
// Each struct is written and read in field order, which must match its D-Bus signature.
QDBusArgument& operator<<(QDBusArgument& a, const UnitProperty& p)
{
    a.beginStructure();
    a << p.name << p.value;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, UnitProperty& p)
{
    a.beginStructure();
    a >> p.name >> p.value;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const AuxUnit& u)
{
    a.beginStructure();
    a << u.name << u.properties;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, AuxUnit& u)
{
    a.beginStructure();
    a >> u.name >> u.properties;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const CalendarMoment& c)
{
    a.beginStructure();
    a << c.base << c.moment;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, CalendarMoment& c)
{
    a.beginStructure();
    a >> c.base >> c.moment;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const ExecCommand& c)
{
    a.beginStructure();
    a << c.path << c.argv << c.ignoreFailure;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, ExecCommand& c)
{
    a.beginStructure();
    a >> c.path >> c.argv >> c.ignoreFailure;
    a.endStructure();
    return a;
}

// The static initializer makes the registration happen once, however many instances are made. The
// list types are registered too, so arrays of these structs can be marshalled.
void registerTypes()
{
    static const bool once = [] {
        qDBusRegisterMetaType<UnitProperty>();
        qDBusRegisterMetaType<UnitProperties>();
        qDBusRegisterMetaType<AuxUnit>();
        qDBusRegisterMetaType<QList<AuxUnit>>();
        qDBusRegisterMetaType<CalendarMoment>();
        qDBusRegisterMetaType<QList<CalendarMoment>>();
        qDBusRegisterMetaType<ExecCommand>();
        qDBusRegisterMetaType<QList<ExecCommand>>();
        return true;
    }();
    Q_UNUSED(once)
}

template <typename T> UnitProperty unitProperty(const QString& name, const T& value)
{
    // Wraps the value in a QDBusVariant so it goes out as the `v` of an (sv) pair.
    return {name, QDBusVariant(QVariant::fromValue(value))};
}

QString failure(const QDBusMessage& reply)
{
    // For example, message "Access denied" and name "org.freedesktop.DBus.Error.AccessDenied"
    // become "Access denied (org.freedesktop.DBus.Error.AccessDenied)". Only the name is given
    // when the message is empty.
    return reply.errorMessage().isEmpty() ? reply.errorName()
                                          : reply.errorMessage() + u" ("_s + reply.errorName() + u')';
}
} // namespace

SystemdWakeTimers::SystemdWakeTimers(QDBusConnection userBus, QDBusConnection systemBus, QString stateFile,
                                     QObject* parent)
    : m_userBus(std::move(userBus)), m_systemBus(std::move(systemBus)), m_stateFile(std::move(stateFile)),
      m_user(::getuid())
{
    setParent(parent);
    registerTypes();
}

QString SystemdWakeTimers::unitPrefix(uint user)
{
    // For example, user 1000 gives "nudgel-wake-1000-".
    return u"nudgel-wake-%1-"_s.arg(user);
}

QString SystemdWakeTimers::unitName(uint user, const QString& key, qint64 utcMs)
{
    // The anchors require the whole key to match. A matching key is lowercased, so "Meet-1" and
    // "meet-1" give the same name. Any other key becomes "x" plus the first 32 hex digits of its
    // SHA-256. For example, user 1000, key "Meet-1" and utcMs 90500 give
    // "nudgel-wake-1000-meet-1-90", with milliseconds dropped.
    static const QRegularExpression plain(u"\\A[A-Za-z0-9-]{1,64}\\z"_s);
    const QString part =
        plain.match(key).hasMatch()
            ? key.toLower()
            : u'x' + QString::fromLatin1(
                         QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return unitPrefix(user) + part + u'-' + QString::number(utcMs / 1000);
}

QString SystemdWakeTimers::calendarOf(qint64 utcMs)
{
    // Milliseconds are dropped, and the " UTC" suffix makes systemd read the time as UTC rather
    // than local time.
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC).toString(u"yyyy-MM-dd HH:mm:ss"_s) + u" UTC"_s;
}

bool SystemdWakeTimers::userManagerMayWake(const QString& version)
{
    static const QRegularExpression leading(u"\\Av?(\\d+)"_s);
    const QRegularExpressionMatch m = leading.match(version);
    // Only the leading number counts, after an optional "v". "257.1" gives 257 and true, "256"
    // gives false, and an empty or non-numeric version gives false.
    return m.hasMatch() && m.captured(1).toInt() >= 257;
}

void SystemdWakeTimers::keep(const QList<WakeMoment>& wanted)
{
    // Replaces the whole wanted list and computes the unit names at once. m_placed and m_failed
    // are kept, so a unit already placed is not started again.
    m_wanted.clear();
    for (const WakeMoment& w : wanted)
        m_wanted.append({unitName(m_user, w.key, w.utcMs), w.utcMs});
    scheduleNext();
}

void SystemdWakeTimers::scheduleNext()
{
    // Several keep calls made before the event loop runs lead to a single queued next().
    if (m_nextQueued)
        return;
    m_nextQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_nextQueued = false;
            next();
        },
        Qt::QueuedConnection);
}

void SystemdWakeTimers::next()
{
    // Only one call is in flight at a time. The reply handler in call schedules next() again.
    if (m_busy)
        return;
    // Timers an earlier run left are looked for only when one was ever placed: the managers are not asked at every
    // start of a program that never woke the machine.
    if (m_swept < 2) {
        if (QFileInfo::exists(m_stateFile)) {
            sweep(m_swept == 0 ? User : System);
            return;
        }
        // Without the state file both sweeps are skipped.
        m_swept = 2;
    }
    // Takes the first wanted unit that is neither placed nor failed. The version is asked once
    // before the first start, the user manager is tried before the system one, and a unit both
    // refuse is skipped.
    for (const Wanted& w : std::as_const(m_wanted)) {
        if (m_placed.contains(w.unit) || m_failed.contains(w.unit))
            continue;
        if (!m_versionKnown) {
            askVersion();
            return;
        }
        if (!m_userRefuses) {
            start(w, User);
            return;
        }
        if (!m_systemRefuses) {
            start(w, System);
            return;
        }
        m_failed.insert(w.unit);
    }
    // Stopping begins only after every wanted unit is placed or failed, one unit per call, so new
    // timers go in before unwanted ones are removed.
    for (auto it = m_placed.cbegin(); it != m_placed.cend(); ++it) {
        const QString unit = it.key(); // a copy: stopping lets go of the entry
        if (std::none_of(m_wanted.cbegin(), m_wanted.cend(), [&unit](const Wanted& w) { return w.unit == unit; })) {
            stop(unit, it.value());
            return;
        }
    }
    // Emitted only when a pass finds nothing left to call.
    emit settled();
}

void SystemdWakeTimers::call(Manager m, const QDBusMessage& message, std::function<void(const QDBusMessage&)> then)
{
    // Busy until the reply arrives. The handler then updates the state before scheduleNext decides
    // the next step.
    m_busy = true;
    callDBusAsync(busOf(m), message, m == User ? kUserTimeoutMs : kSystemTimeoutMs, this,
                  [this, then = std::move(then)](const QDBusMessage& reply) {
                      m_busy = false;
                      then(reply);
                      scheduleNext();
                  });
}

void SystemdWakeTimers::askVersion()
{
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get.setArguments({kManager, u"Version"_s});
    call(User, get, [this](const QDBusMessage& reply) {
        m_versionKnown = true;
        // An error reply has no arguments, so the version is empty.
        const QString version = reply.arguments().value(0).value<QDBusVariant>().variant().toString();
        // Older user managers take the timer but fail to start it (they may not use the wake-up clocks).
        m_userRefuses = reply.type() != QDBusMessage::ReplyMessage || !userManagerMayWake(version);
        if (m_userRefuses)
            qCInfo(lcPlatform) << "the user's service manager may not wake the machine:"
                               << (version.isEmpty() ? failure(reply) : version);
    });
}

void SystemdWakeTimers::sweep(Manager m)
{
    QDBusMessage list = QDBusMessage::createMethodCall(kService, kPath, kManager, u"ListUnitsByPatterns"_s);
    // An empty list of states matches units in any state, and the pattern limits them to this
    // user's timers.
    list.setArguments({QStringList(), QStringList{QString(unitPrefix(m_user) + u"*.timer"_s)}});
    call(m, list, [this, m](const QDBusMessage& reply) {
        // Counted even on error, so next() moves on to the other manager.
        ++m_swept;
        if (reply.type() != QDBusMessage::ReplyMessage)
            return; // no such manager: nothing was left there
        const QDBusArgument units = reply.arguments().value(0).value<QDBusArgument>();
        // An unexpected shape is left undecoded rather than read wrongly.
        if (units.currentSignature() != u"a(ssssssouso)"_s)
            return;
        const QString prefix = unitPrefix(m_user);
        units.beginArray();
        while (!units.atEnd()) {
            QString id, description, load, active, sub, following, jobType;
            QDBusObjectPath unitPath, jobPath;
            uint jobId = 0;
            units.beginStructure();
            // All ten fields are read to step through the structure, but only the id is used.
            units >> id >> description >> load >> active >> sub >> following >> unitPath >> jobId >> jobType >> jobPath;
            units.endStructure();
            if (id.startsWith(prefix) && id.endsWith(u".timer"_s))
                m_placed.insert(id.chopped(6), m);
        }
        units.endArray();
    });
}

void SystemdWakeTimers::start(const Wanted& w, Manager m)
{
    const QString description = u"Nudgel: wake the computer for an event"_s;
    // WakeSystem makes the timer wake the machine, RemainAfterElapse false lets the unit go once
    // it has fired, and the accuracy is one second.
    const UnitProperties timer{
        unitProperty(u"Description"_s, description),
        unitProperty(u"TimersCalendar"_s, QList<CalendarMoment>{{u"OnCalendar"_s, calendarOf(w.utcMs)}}),
        unitProperty(u"WakeSystem"_s, true),
        unitProperty(u"RemainAfterElapse"_s, false),
        unitProperty(u"AccuracyUSec"_s, quint64(1'000'000)),
    };
    // A timer needs a unit to start: a service of the same name that runs `true` and nothing else.
    const QList<AuxUnit> service{{QString(w.unit + u".service"_s),
                                  {unitProperty(u"Description"_s, description),
                                   unitProperty(u"ExecStart"_s, QList<ExecCommand>{{kTrue, {kTrue}, false}})}}};
    QDBusMessage start = QDBusMessage::createMethodCall(kService, kPath, kManager, u"StartTransientUnit"_s);
    // In "fail" mode the start fails rather than replace a conflicting job.
    start.setArguments(
        {QString(w.unit + u".timer"_s), u"fail"_s, QVariant::fromValue(timer), QVariant::fromValue(service)});
    // The system's manager asks polkit, which may ask the user.
    start.setInteractiveAuthorizationAllowed(m == System);
    call(m, start, [this, w, m](const QDBusMessage& reply) {
        // UnitExists counts as placed, because the same name means the same key and moment.
        if (reply.type() == QDBusMessage::ReplyMessage ||
            reply.errorName() == u"org.freedesktop.systemd1.UnitExists"_s) {
            m_placed.insert(w.unit, m);
            notePlaced();
            return;
        }
        qCInfo(lcPlatform) << "wake timer refused by the" << (m == User ? "user's" : "system's")
                           << "service manager:" << failure(reply);
        // A user refusal only sets the flag; the unit stays unfailed, so the next pass tries the
        // system manager for it.
        if (m == User) {
            m_userRefuses = true;
            return;
        }
        // After the system refuses, next() marks every further unplaced unit as failed without
        // calling.
        m_systemRefuses = true;
        m_failed.insert(w.unit);
        setRefusal(QCoreApplication::translate("WakeTimers", "The system refused the wake-up timer: %1")
                       .arg(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage()));
    });
}

void SystemdWakeTimers::stop(const QString& unit, Manager m)
{
    QDBusMessage stop = QDBusMessage::createMethodCall(kService, kPath, kManager, u"StopUnit"_s);
    // "replace" lets the stop take over any job queued for the unit.
    stop.setArguments({QString(unit + u".timer"_s), u"replace"_s});
    stop.setInteractiveAuthorizationAllowed(m == System);
    // Gone either way: a timer that elapsed has removed itself.
    m_placed.remove(unit);
    // The reply is ignored, since the entry was already removed.
    call(m, stop, [](const QDBusMessage&) {});
}

void SystemdWakeTimers::notePlaced()
{
    // Written only once. If it cannot be opened, nothing is noted and later runs skip the sweep.
    if (QFileInfo::exists(m_stateFile))
        return;
    QDir().mkpath(QFileInfo(m_stateFile).absolutePath());
    QFile note(m_stateFile);
    if (note.open(QIODevice::WriteOnly))
        note.write("wake timers were placed\n");
}

std::unique_ptr<WakeTimers> createWakeTimers(const QString& stateFile)
{
    // The session bus reaches the user's own service manager.
    return std::make_unique<SystemdWakeTimers>(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), stateFile);
}
