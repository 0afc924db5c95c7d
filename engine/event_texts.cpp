// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_texts.h"

#include "engine/event_record.h"

using namespace Qt::StringLiterals;

namespace EventTexts {
const QStringList& shutTypeNames()
{
    static const QStringList items = {u"Shutdown"_s, u"Logoff"_s, u"Power off"_s, u"Reboot"_s};
    return items;
}

QString actionText(const EventRecord& record)
{
    const int type = record.number(EvField::EvType);
    const QString name = eventTypeNames().value(type, u"Unknown"_s);
    const auto with = [&](EvField field) {
        const QString detail = record.text(field);
        return detail.isEmpty() ? name : name + u": " + detail;
    };
    switch (type) {
    case EvLaunch:
        return with(EvField::EvPath);
    case EvShutdown:
        return name + u": " + shutTypeNames().value(record.number(EvField::EvShutType), u"none"_s);
    case EvMailMessage:
        return with(EvField::EvMMAddress);
    case EvOpenUrl:
        return with(EvField::EvURL);
    default:
        return name;
    }
}
} // namespace EventTexts
