// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QList>
#include <QObject>

class EvTable;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QAbstractSlider;
class QSpinBox;
class QWidget;

// Binds edits, check boxes and memos to fields of the table's current event. A control shows the field's value
// whenever the current event changes (load()); as soon as the user types or clicks, the event goes into editing
// and the control's value is written into it at once, so a post, a move of the cursor or a save never loses
// what was typed. Text edits take no more characters than their field holds; memos have no limit.
class FieldBinder : public QObject
{
    Q_OBJECT
public:
    explicit FieldBinder(EvTable& table, QObject* parent = nullptr);

    void bind(QLineEdit* edit, EvField field);
    void bind(QCheckBox* box, EvField field);
    void bind(QPlainTextEdit* memo, EvField field);
    // Numbers: an empty field shows `emptyValue`, and that value is written back as an empty field, so an event
    // nobody changed keeps reading as before the field existed.
    void bind(QSpinBox* spin, EvField field, int emptyValue = 0);
    void bind(QAbstractSlider* slider, EvField field, int emptyValue = 0);

    // Shows the current event's values. A control already showing its value is left as it is (the caret stays).
    void load();

    // The field a control is bound to, if it is bound.
    std::optional<EvField> fieldOf(const QWidget* control) const;

signals:
    // The user changed a value: it is now in the current event, which is being edited.
    void edited();

private:
    struct Binding
    {
        QWidget* control;
        EvField field;
        int emptyValue = 0;
    };
    // Whether a value may be written: there is an event to write into.
    bool canWrite() const;
    void write(EvField field, const QVariant& value);
    void writeNumber(EvField field, int value, int emptyValue);

    EvTable& m_table;
    QList<Binding> m_bindings;
    bool m_loading = false;
};
