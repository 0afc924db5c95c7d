// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QSpinBox>

// A whole-number field with up and down buttons that takes digits only. While the user types, any digits up to
// the width of the largest value are accepted; when the field is left (or Enter pressed) an empty field counts as
// the lower bound and a value outside the bounds is brought to the nearest one. Values set by the program are
// kept within the bounds too.
class SpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    // The range comes from the form (the spin box's minimum and maximum) or from the second constructor.
    explicit SpinEdit(QWidget* parent = nullptr);
    SpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

    // The most digits the field takes: those of the maximum.
    int maxDigits() const { return static_cast<int>(QString::number(maximum()).size()); }

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    int valueFromText(const QString& text) const override;
};
