// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/field_binder.h"

#include "engine/event_table.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {
// A memo's lines are stored separated by a carriage return and a line feed, as the event files have always held them.
QString memoText(QString shown)
{
    // Ties controls to fields of an EvTable's current record in both directions. Each bind stores
    // a Binding and connects the control's change signal to write or writeNumber. These write into
    // the table's buffer and emit edited, but only while not loading and while the table has an
    // event or is inserting. load walks the bindings and sets each control from current(), with
    // m_loading raised so the signals those setters fire write nothing back. Memo text is shown
    // with plain line feeds and stored with CR LF, so "a\nb" is stored as "a\r\nb".
    return shown.replace(u'\n', u"\r\n"_s);
}
} // namespace

FieldBinder::FieldBinder(EvTable& table, QObject* parent) : QObject(parent), m_table(table)
{
}

void FieldBinder::bind(QLineEdit* edit, EvField field)
{
    m_bindings.append({edit, field});
    // Only Text fields are capped at kTextWidth; a line edit bound to a field of another kind
    // takes any length.
    if (EventFields::info(field).kind == FieldKind::Text)
        edit->setMaxLength(EventFields::kTextWidth);
    // textEdited fires only for the user's typing, not for setText, so load's updates are never
    // written back.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { write(field, text); });
}

void FieldBinder::bind(QCheckBox* box, EvField field)
{
    m_bindings.append({box, field});
    // clicked fires only for the user's clicks, not for setChecked.
    connect(box, &QCheckBox::clicked, this, [this, field](bool checked) { write(field, checked); });
}

void FieldBinder::bind(QPlainTextEdit* memo, EvField field)
{
    m_bindings.append({memo, field});
    // textChanged also fires for setPlainText, so the m_loading check is the only thing keeping
    // load from writing the memo back.
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, field] {
        if (!m_loading)
            write(field, memoText(memo->toPlainText()));
    });
}

void FieldBinder::bind(QSpinBox* spin, EvField field, int emptyValue)
{
    m_bindings.append({spin, field, emptyValue});
    // valueChanged also fires for setValue during load; writeNumber drops those through m_loading.
    connect(spin, &QSpinBox::valueChanged, this,
            [this, field, emptyValue](int value) { writeNumber(field, value, emptyValue); });
}

void FieldBinder::bind(QAbstractSlider* slider, EvField field, int emptyValue)
{
    m_bindings.append({slider, field, emptyValue});
    connect(slider, &QAbstractSlider::valueChanged, this,
            [this, field, emptyValue](int value) { writeNumber(field, value, emptyValue); });
}

void FieldBinder::writeNumber(EvField field, int value, int emptyValue)
{
    if (m_loading || !canWrite())
        return;
    EventRecord& record = m_table.buffer();
    // With emptyValue 0, a spin box at 0 stores a null field, and load shows a null field as 0
    // again.
    if (value == emptyValue)
        record.setNull(field);
    else
        record.setNumber(field, value);
    emit edited();
}

bool FieldBinder::canWrite() const
{
    return !m_table.isEmpty() || m_table.state() == EvTable::State::Insert;
}

void FieldBinder::write(EvField field, const QVariant& value)
{
    if (m_loading || !canWrite())
        return;
    EventRecord& record = m_table.buffer();
    // Check boxes pass bools, which become flags; the strings of edits and memos become text.
    if (value.typeId() == QMetaType::Bool)
        record.setFlag(field, value.toBool());
    else
        record.setText(field, value.toString());
    emit edited();
}

void FieldBinder::load()
{
    m_loading = true;
    const EventRecord& record = m_table.current();
    for (const Binding& b : std::as_const(m_bindings)) {
        if (auto* edit = qobject_cast<QLineEdit*>(b.control)) {
            const QString text = record.text(b.field);
            if (edit->text() != text)
                edit->setText(text);
        } else if (auto* box = qobject_cast<QCheckBox*>(b.control)) {
            box->setChecked(record.flag(b.field));
        } else if (auto* spin = qobject_cast<QSpinBox*>(b.control)) {
            spin->setValue(record.isNull(b.field) ? b.emptyValue : record.number(b.field));
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(b.control)) {
            slider->setValue(record.isNull(b.field) ? b.emptyValue : record.number(b.field));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.control)) {
            const QString text = record.text(b.field);
            // The shown text is converted to CR LF before comparing, since the stored text holds
            // CR LF and the memo shows LF.
            if (memoText(memo->toPlainText()) != text)
                memo->setPlainText(QString(text).replace(u"\r\n"_s, u"\n"_s));
        }
    }
    m_loading = false;
}

std::optional<EvField> FieldBinder::fieldOf(const QWidget* control) const
{
    // A control bound twice answers with its first field.
    for (const Binding& b : m_bindings) {
        if (b.control == control)
            return b.field;
    }
    return std::nullopt;
}
