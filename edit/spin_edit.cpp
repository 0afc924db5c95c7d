// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/spin_edit.h"

#include <algorithm>

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent)
{
    // Out-of-range input is brought to the nearest bound, not thrown away for the previous value.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent) : SpinEdit(parent)
{
    setRange(minimum, maximum);
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    if (input.size() > maxDigits())
        return QValidator::Invalid;
    for (QChar c : std::as_const(input)) {
        if (c < u'0' || c > u'9')
            return QValidator::Invalid;
    }
    const int value = input.toInt();
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const
{
    input = QString::number(valueFromText(input));
}

int SpinEdit::valueFromText(const QString& text) const
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        return minimum();
    return static_cast<int>(std::clamp<qint64>(value, minimum(), maximum()));
}
