// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_texts.h"

#include "engine/event_record.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace EventTexts {
namespace {
// The shutdown kinds in English, marked with QT_TRANSLATE_NOOP so translate() can find them later
// under the "EventTexts" context; their order is the EvShutType index that actionText looks up.
const char* const kShutTypeNames[] = {
    QT_TRANSLATE_NOOP("EventTexts", "Shutdown"), QT_TRANSLATE_NOOP("EventTexts", "Logoff"),
    QT_TRANSLATE_NOOP("EventTexts", "Power off"), QT_TRANSLATE_NOOP("EventTexts", "Reboot")};

// The array size N comes from the parameter's type, so callers pass no count; each text is either
// translated in the "EventTexts" context or taken as Latin-1 just as written.
template <std::size_t N> QStringList words(const char* const (&texts)[N], bool translated)
{
    QStringList list;
    for (const char* text : texts)
        list.append(translated ? QCoreApplication::translate("EventTexts", text) : QString::fromLatin1(text));
    return list;
}

// Shared by the English and shown forms. The type number picks a name from `types`, or `unknown`
// when it is out of range. Launch, mail and URL events add ": " and their detail only when that
// detail is non-empty. A shutdown always adds its kind, or `none` when EvShutType is out of range;
// for example, EvShutType 7 gives "name: none".
QString actionText(const EventRecord& record, const QStringList& types, const QStringList& shutTypes,
                   const QString& unknown, const QString& none)
{
    const int type = record.number(EvField::EvType);
    const QString name = types.value(type, unknown);
    const auto with = [&](EvField field) {
        const QString detail = record.text(field);
        return detail.isEmpty() ? name : name + u": " + detail;
    };
    switch (type) {
    case EvLaunch:
        return with(EvField::EvPath);
    case EvShutdown:
        return name + u": " + shutTypes.value(record.number(EvField::EvShutType), none);
    case EvMailMessage:
        return with(EvField::EvMMAddress);
    case EvOpenUrl:
        return with(EvField::EvURL);
    default:
        return name;
    }
}
} // namespace

const QStringList& shutTypeNames()
{
    // Built on the first call and kept for the run, since the English words never change;
    // shownShutTypeNames() builds its list on each call, so it follows the current translation.
    static const QStringList items = words(kShutTypeNames, false);
    return items;
}

QStringList shownShutTypeNames()
{
    return words(kShutTypeNames, true);
}

QStringList shownTypeNames()
{
    QStringList names;
    // translate() takes a const char*, so each name is turned into Latin-1 bytes; names are
    // appended in eventTypeNames() order, which keeps type order.
    for (const QString& name : eventTypeNames())
        names.append(QCoreApplication::translate("EventTexts", name.toLatin1().constData()));
    return names;
}

QString actionText(const EventRecord& record)
{
    // The English words for an unknown type and for a missing shutdown kind.
    return actionText(record, eventTypeNames(), shutTypeNames(), u"Unknown"_s, u"none"_s);
}

QString shownActionText(const EventRecord& record)
{
    return actionText(record, shownTypeNames(), shownShutTypeNames(),
                      QCoreApplication::translate("EventTexts", "Unknown"),
                      QCoreApplication::translate("EventTexts", "none"));
}
} // namespace EventTexts
