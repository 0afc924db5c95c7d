// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/date_time_accessible.h"

#include <QAccessibleWidget>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>

namespace {
// A date or time field as a spin box that has no numeric value: its text is the shown date or time, with the caret
// and the selection of the field's line edit (which Qt leaves without an interface of its own).
class DateTimeEditAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    DateTimeEditAccessible(QDateTimeEdit* edit, QLineEdit* line)
        : QAccessibleWidget(edit, QAccessible::SpinBox), m_line(line)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !static_cast<QDateTimeEdit*>(widget())->isReadOnly();
        return s;
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && m_line && m_line->hasSelectedText()) {
            *start = m_line->selectionStart();
            *end = *start + static_cast<int>(m_line->selectedText().size());
        }
    }
    int selectionCount() const override { return m_line && m_line->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0 && m_line)
            m_line->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0 && m_line)
            m_line->setSelection(start, end - start);
    }
    int cursorPosition() const override { return m_line ? m_line->cursorPosition() : 0; }
    void setCursorPosition(int position) override
    {
        if (m_line)
            m_line->setCursorPosition(position);
    }
    QString text(int start, int end) const override
    {
        const QString all = shown();
        if (end < 0 || end > all.size())
            end = static_cast<int>(all.size());
        return start < 0 || start >= end ? QString() : all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override
    {
        const QString all = shown();
        if (!m_line || offset < 0 || offset >= all.size())
            return {};
        // Measured from where the line edit puts its first character; a field scrolled sideways is not (dates and
        // times fit their fields).
        const QFontMetrics metrics = m_line->fontMetrics();
        const QRect inside = m_line->contentsRect().marginsRemoved(m_line->textMargins());
        const int left = inside.left() + metrics.horizontalAdvance(all.left(offset));
        const QRect local(left, inside.top(), metrics.horizontalAdvance(all.at(offset)), inside.height());
        return QRect(m_line->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return m_line ? m_line->cursorPositionAt(m_line->mapFromGlobal(point)) : -1;
    }
    void scrollToSubstring(int, int) override {} // the whole date or time is always in sight
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        return {};
    }

private:
    QString shown() const { return m_line ? m_line->text() : QString(); }

    QPointer<QLineEdit> m_line;
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* edit = qobject_cast<QDateTimeEdit*>(object);
    // The spin box's one line edit, made with it and kept for its whole life.
    auto* line = edit ? edit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return line ? new DateTimeEditAccessible(edit, line) : nullptr;
}
} // namespace

namespace DateTimeAccessible {
void install()
{
    QAccessible::installFactory(&factory);
}
} // namespace DateTimeAccessible
