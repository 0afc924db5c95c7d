// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

class EventRecord;

// The fields of an event, in stored order: the 24 of every event file, then the identity and the host, then the
// lateness rule, the sound's repetition and volume, and the wake-up. A file without the later columns reads them
// empty, which means what every event did before they existed.
enum class EvField : int
{
    EvName,
    EvDate,
    EvTime,
    EvType,
    EvShutType,
    EvPath,
    EvParam,
    EvURL,
    EvMMAddress,
    EvMMSubj,
    EvCS,
    EvIntBTime,
    EvIntETime,
    EvInterval,
    EvInactive,
    EvRec,
    EvRecDays,
    EvRecHours,
    EvRecMinutes,
    EvRecMonths,
    EvDelete,
    EvMMBody,
    EVRecUseFinDate,
    EvRecFinDate,
    EvUID,       // the event's lasting identity (a UUID), shared with every copy of it on other machines and servers
    EvHost,      // where the event is performed: empty for its type's default, "*" for every machine, else a machine id
    EvLate,      // minutes an occurrence that passed unwatched may be late and still be performed; empty or 0: never
    EvRepeatMin, // a notification's sound comes again every so many minutes until the window is acknowledged; 0: once
    EvVolume,    // the event's sound volume in percent of the system's; empty: 100
    EvWake,      // the computer is woken from suspend for the event
};
inline constexpr int kEvFieldCount = 30;

enum class FieldKind
{
    Text,     // at most kTextWidth characters
    Memo,     // text of any length
    Date,     // a calendar day
    Time,     // a time of day, milliseconds since midnight
    SmallInt, // 16-bit integer
    Integer,  // 32-bit integer
    Boolean,
};

struct FieldInfo
{
    QStringView name;
    FieldKind kind;
    int slot; // index into the record's text or value storage
};

// The event types; the number is also the position in the dialogs' type lists.
enum EventType : int
{
    EvNotification = 0,
    EvLaunch = 1,
    EvShutdown = 2,
    EvCheckMail = 3,
    EvStartupMessage = 4,
    EvTimeSync = 5,
    EvMailMessage = 6,
    EvOpenUrl = 7,
};

// The event types' names, in type order: the dialogs' type lists and the listing for scripts.
const QStringList& eventTypeNames();

// Kinds of shutdown, by position in the shutdown list.
enum ShutType : int
{
    ShutShutdown = 0,
    ShutLogoff = 1,
    ShutPowerOff = 2,
    ShutReboot = 3,
};

namespace EventFields {
inline constexpr int kTextWidth = 256;
inline constexpr int kMsPerDay = 86'400'000;

const FieldInfo& info(EvField field);
// The bounds of the newer number fields, and what each reads as when empty.
inline constexpr int kMostLateMinutes = 10'080; // a week
inline constexpr int kMostRepeatMinutes = 1'440;
inline constexpr int kFullVolume = 100;
// An event's volume in percent (0-100): 100 when empty.
int volumeOf(const EventRecord& record);
// The field of a name, found without regard to case ("EvRecUseFinDate" finds EVRecUseFinDate).
std::optional<EvField> byName(QStringView name);
// The day every empty date reads as: 30 December 1899.
QDate zeroDate();
// Days since the zero date, and back.
qint64 dayNumber(QDate date);
QDate fromDayNumber(qint64 day);
} // namespace EventFields

// One event. A field that was never set is empty (null) and reads as 0, false, the empty text or the zero date.
// Each record carries an identity that stays the same while the table is sorted, edited or saved.
class EventRecord
{
public:
    quint64 id() const { return m_id; }
    void setId(quint64 id) { m_id = id; }

    bool isNull(EvField field) const { return (m_nulls >> static_cast<int>(field)) & 1U; }
    void setNull(EvField field);

    QString text(EvField field) const; // texts and memos
    int number(EvField field) const;   // 16- and 32-bit integers
    bool flag(EvField field) const;    // booleans
    QDate date(EvField field) const;   // dates; the zero date when empty
    int time(EvField field) const;     // times: milliseconds since midnight
    qint64 day(EvField field) const;   // dates as day numbers, 0 when empty

    // A text longer than its field is cut; the empty text leaves the field empty.
    void setText(EvField field, const QString& value);
    // Values outside the field's range are brought to its bounds.
    void setNumber(EvField field, qint64 value);
    void setFlag(EvField field, bool value);
    // An invalid date empties the field.
    void setDate(EvField field, QDate value);
    void setDay(EvField field, qint64 day);
    // Whole days are dropped: only the time of day is kept.
    void setTime(EvField field, qint64 msecs);

    // Generic access: an invalid QVariant for an empty field, else QString, int, bool or QDate; times as int ms.
    QVariant value(EvField field) const;
    void setValue(EvField field, const QVariant& value);

    bool operator==(const EventRecord& other) const; // compares the fields, not the identity

private:
    quint64 m_id = 0;
    std::array<QString, 10> m_texts;
    std::array<qint32, 20> m_values{};
    quint32 m_nulls = (1U << kEvFieldCount) - 1; // every field starts empty
};
