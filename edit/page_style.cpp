// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/page_style.h"

#include "engine/event_record.h"
#include "engine/event_texts.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QLabel>

namespace PageStyle {

// Hands the editing pages the type and shutdown names from EventTexts. showPercent sets a label to
// "N %" at once and on every slider change, with a minimum width taken from the text of the
// slider's maximum.
QStringList typeItems()
{
    return EventTexts::shownTypeNames();
}

QStringList shutTypeItems()
{
    return EventTexts::shownShutTypeNames();
}

void showPercent(QAbstractSlider& slider, QLabel& value)
{
    const auto text = [](int percent) { return QCoreApplication::translate("PageStyle", "%1 %").arg(percent); };
    value.setMinimumWidth(value.fontMetrics().horizontalAdvance(text(slider.maximum())));
    value.setText(text(slider.value()));
    QObject::connect(&slider, &QAbstractSlider::valueChanged, &value,
                     [&value, text](int percent) { value.setText(text(percent)); });
}

} // namespace PageStyle
