// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "desk/font_picker.h"

#include <QString>

#include <optional>

// Answers the program's modal file, font and colour dialogs in tests: a run takes the answer given last
// (Cancel when none is waiting) and records what it was started with; no window opens. The first use of a
// fake puts it in place of its window for the rest of the test program.
class FakeOpenFileDialog
{
public:
    static void setNextAnswer(std::optional<QString> answer);
    static QString lastFilter();
    static QString lastFileName();
    static QString lastDefaultSuffix();
    static QString lastFolder();
    static int runCount();
};

class FakeFontPicker
{
public:
    static void setNextAnswer(std::optional<FontChoice> answer);
    static FontChoice lastOffered();
};

class FakeColorPicker
{
public:
    static void setNextAnswer(std::optional<QColor> answer);
    static QColor lastOffered();
};
