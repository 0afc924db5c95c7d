// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_record.h"

#include <algorithm>
#include <limits>

namespace {
using K = FieldKind;

// The fields in stored order, with the slot of each kind's storage.
const std::array<FieldInfo, kEvFieldCount> kFields = {{
    {u"EvName", K::Text, 0},
    {u"EvDate", K::Date, 0},
    {u"EvTime", K::Time, 1},
    {u"EvType", K::SmallInt, 2},
    {u"EvShutType", K::SmallInt, 3},
    {u"EvPath", K::Text, 1},
    {u"EvParam", K::Text, 2},
    {u"EvURL", K::Text, 3},
    {u"EvMMAddress", K::Text, 4},
    {u"EvMMSubj", K::Text, 5},
    {u"EvCS", K::Text, 6},
    {u"EvIntBTime", K::Time, 4},
    {u"EvIntETime", K::Time, 5},
    {u"EvInterval", K::Boolean, 6},
    {u"EvInactive", K::Boolean, 7},
    {u"EvRec", K::Boolean, 8},
    {u"EvRecDays", K::Integer, 9},
    {u"EvRecHours", K::Integer, 10},
    {u"EvRecMinutes", K::Integer, 11},
    {u"EvRecMonths", K::Integer, 12},
    {u"EvDelete", K::Boolean, 13},
    {u"EvMMBody", K::Memo, 7},
    {u"EVRecUseFinDate", K::Boolean, 14},
    {u"EvRecFinDate", K::Date, 15},
    {u"EvUID", K::Text, 8},
    {u"EvHost", K::Text, 9},
    {u"EvLate", K::Integer, 16},
    {u"EvRepeatMin", K::Integer, 17},
    {u"EvVolume", K::Integer, 18},
    {u"EvWake", K::Boolean, 19},
}};

// Memo fields share the text storage with Text fields. Every other kind lives in the integer
// storage.
bool isText(FieldKind kind)
{
    return kind == K::Text || kind == K::Memo;
}

// Day numbers count from this Julian day. Day 0 is therefore the zero date, and an empty date
// field, stored as 0, reads as it.
constexpr qint64 kZeroJulianDay = 2415019; // 30 December 1899
} // namespace

namespace {
// In English; EventTexts::shownTypeNames() has them in the user's language.
const char* const kEventTypeNames[] = {
    QT_TRANSLATE_NOOP("EventTexts", "Notification"),    QT_TRANSLATE_NOOP("EventTexts", "Launch/Open"),
    QT_TRANSLATE_NOOP("EventTexts", "Shutdown"),        QT_TRANSLATE_NOOP("EventTexts", "Check mailbox"),
    QT_TRANSLATE_NOOP("EventTexts", "Startup message"), QT_TRANSLATE_NOOP("EventTexts", "Time synchronization"),
    QT_TRANSLATE_NOOP("EventTexts", "Mail message"),    QT_TRANSLATE_NOOP("EventTexts", "Open URL")};
} // namespace

const QStringList& eventTypeNames()
{
    // The list is built on the first call and reused afterwards. It holds the untranslated English
    // names.
    static const QStringList names = [] {
        QStringList list;
        for (const char* name : kEventTypeNames)
            list.append(QString::fromLatin1(name));
        return list;
    }();
    return names;
}

namespace EventFields {
const FieldInfo& info(EvField field)
{
    // The array is indexed by the enum's value, so kFields must list the fields in the same order
    // as EvField.
    return kFields[static_cast<std::size_t>(field)];
}

std::optional<EvField> byName(QStringView name)
{
    // This is a linear search over all 30 names. The first case-insensitive match wins, and there
    // is no match for an unknown name.
    for (int i = 0; i < kEvFieldCount; ++i) {
        if (kFields[static_cast<std::size_t>(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<EvField>(i);
    }
    return std::nullopt;
}

int volumeOf(const EventRecord& record)
{
    // An empty field reads as 100, and a stored value is kept within 0 to 100. For example, 150
    // gives 100 and -5 gives 0.
    return record.isNull(EvField::EvVolume) ? kFullVolume
                                            : std::clamp(record.number(EvField::EvVolume), 0, kFullVolume);
}

QDate zeroDate()
{
    return QDate::fromJulianDay(kZeroJulianDay);
}

qint64 dayNumber(QDate date)
{
    // An invalid date gives 0, the same number as the zero date. 31 December 1899 gives 1.
    return date.isValid() ? date.toJulianDay() - kZeroJulianDay : 0;
}

QDate fromDayNumber(qint64 day)
{
    // This is the inverse of dayNumber, so day 0 gives 30 December 1899.
    return QDate::fromJulianDay(day + kZeroJulianDay);
}
} // namespace EventFields

void EventRecord::setNull(EvField field)
{
    const FieldInfo& f = EventFields::info(field);
    // The stored value is cleared as well as the null bit being set. An emptied field thus
    // compares equal to one that was never set.
    if (isText(f.kind))
        m_texts[static_cast<std::size_t>(f.slot)].clear();
    else
        m_values[static_cast<std::size_t>(f.slot)] = 0;
    // Each field's null bit is its enum value. All 30 fields fit in the 32-bit mask.
    m_nulls |= 1U << static_cast<int>(field);
}

QString EventRecord::text(EvField field) const
{
    const FieldInfo& f = EventFields::info(field);
    Q_ASSERT(isText(f.kind));
    return m_texts[static_cast<std::size_t>(f.slot)];
}

int EventRecord::number(EvField field) const
{
    const FieldInfo& f = EventFields::info(field);
    Q_ASSERT(!isText(f.kind));
    return m_values[static_cast<std::size_t>(f.slot)];
}

bool EventRecord::flag(EvField field) const
{
    // Any non-zero stored value reads as true.
    return number(field) != 0;
}

qint64 EventRecord::day(EvField field) const
{
    // This is the stored day number; an empty date reads as 0.
    return number(field);
}

QDate EventRecord::date(EvField field) const
{
    return EventFields::fromDayNumber(day(field));
}

int EventRecord::time(EvField field) const
{
    return number(field);
}

void EventRecord::setText(EvField field, const QString& value)
{
    const FieldInfo& f = EventFields::info(field);
    Q_ASSERT(isText(f.kind));
    // Storing the empty text empties the field instead of storing "".
    if (value.isEmpty()) {
        setNull(field);
        return;
    }
    QString& slot = m_texts[static_cast<std::size_t>(f.slot)];
    // A Text field keeps its first kTextWidth characters, so a 300-character name keeps 256. A
    // Memo field keeps its whole value.
    slot = f.kind == K::Text ? value.left(EventFields::kTextWidth) : value;
    m_nulls &= ~(1U << static_cast<int>(field));
}

void EventRecord::setNumber(EvField field, qint64 value)
{
    const FieldInfo& f = EventFields::info(field);
    Q_ASSERT(!isText(f.kind));
    switch (f.kind) {
    case K::SmallInt:
        // The value is held to the 16-bit range: 40000 is stored as 32767 and -40000 as -32768.
        value = std::clamp<qint64>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
        break;
    case K::Boolean:
        value = value != 0 ? 1 : 0;
        break;
    case K::Time:
        // Only the time of day is kept, and negative values wrap back into the day. For example,
        // 90,000,000 ms becomes 3,600,000 (01:00), and -1 becomes 86,399,999.
        value %= EventFields::kMsPerDay;
        if (value < 0)
            value += EventFields::kMsPerDay;
        break;
    default:
        // Integer and Date fields are held to the 32-bit range.
        value = std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        break;
    }
    // Every branch above has left the value within the qint32 range before it is stored.
    m_values[static_cast<std::size_t>(f.slot)] = static_cast<qint32>(value);
    // Setting a number always clears the null bit. Storing 0 therefore makes a field that is set
    // to zero, which differs from an empty field in isNull and operator==.
    m_nulls &= ~(1U << static_cast<int>(field));
}

void EventRecord::setFlag(EvField field, bool value)
{
    setNumber(field, value ? 1 : 0);
}

void EventRecord::setDate(EvField field, QDate value)
{
    if (!value.isValid())
        setNull(field);
    else
        setDay(field, EventFields::dayNumber(value));
}

void EventRecord::setDay(EvField field, qint64 day)
{
    setNumber(field, day);
}

void EventRecord::setTime(EvField field, qint64 msecs)
{
    setNumber(field, msecs);
}

QVariant EventRecord::value(EvField field) const
{
    if (isNull(field))
        return {};
    // Time, SmallInt and Integer fields all fall to the default branch and come back as int. Times
    // come back as milliseconds.
    switch (EventFields::info(field).kind) {
    case K::Text:
    case K::Memo:
        return text(field);
    case K::Date:
        return date(field);
    case K::Boolean:
        return flag(field);
    default:
        return number(field);
    }
}

void EventRecord::setValue(EvField field, const QVariant& value)
{
    // An invalid or null QVariant empties the field, whatever the field's kind.
    if (!value.isValid() || value.isNull()) {
        setNull(field);
        return;
    }
    switch (EventFields::info(field).kind) {
    case K::Text:
    case K::Memo:
        setText(field, value.toString());
        break;
    case K::Date:
        setDate(field, value.toDate());
        break;
    case K::Boolean:
        setFlag(field, value.toBool());
        break;
    default:
        // toLongLong gives 0 for a value it cannot convert, so such a value stores 0 rather than
        // emptying the field.
        setNumber(field, value.toLongLong());
        break;
    }
}

bool EventRecord::operator==(const EventRecord& other) const
{
    // The identity is left out. Equal records therefore compare equal across tables, backups and
    // reloads.
    return m_nulls == other.m_nulls && m_values == other.m_values && m_texts == other.m_texts;
}
