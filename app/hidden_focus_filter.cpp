// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/hidden_focus_filter.h"

#include <QAccessible>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {
bool showsNothing(const QAccessibleEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    return widget && !widget->isVisible();
}

void filter(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus && showsNothing(event))
        return;
    // What Qt does without a handler: the table's own bookkeeping of a model change ran before the handler.
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bridge = platform->accessibility())
            bridge->notifyAccessibilityUpdate(event);
}
} // namespace

namespace HiddenFocusFilter {
void install()
{
    QAccessible::installUpdateHandler(&filter);
}
} // namespace HiddenFocusFilter
