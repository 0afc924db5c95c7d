// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/page_style.h"

#include "engine/event_record.h"
#include "engine/event_texts.h"

namespace PageStyle {

const QStringList& typeItems()
{
    return eventTypeNames();
}

const QStringList& shutTypeItems()
{
    return EventTexts::shutTypeNames();
}

} // namespace PageStyle
