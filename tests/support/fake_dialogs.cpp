// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/support/fake_dialogs.h"

#include "edit/open_file_dialog.h"

#include <utility>

namespace {
// Holds the answer waiting for the next run, the value the last run was offered, and how many runs
// there were.
template <typename Answer, typename Offered> struct Script
{
    std::optional<Answer> answer;
    Offered offered{};
    int runs = 0;

    // Records what the dialog started with. std::exchange hands the waiting answer out once and
    // leaves it empty, so a second run with no new setNextAnswer gets nullopt.
    std::optional<Answer> take(const Offered& current)
    {
        offered = current;
        ++runs;
        return std::exchange(answer, std::nullopt);
    }
};

// Both statics are made on the first call, so the answerer is installed exactly once and every
// later call returns the same script. The lambda names the static directly rather than capturing
// it.
Script<QString, OpenFileDialog::Request>& fileScript()
{
    static Script<QString, OpenFileDialog::Request> script;
    static const bool installed = [] {
        OpenFileDialog::setAnswerer([](const OpenFileDialog::Request& r) { return script.take(r); });
        return true;
    }();
    // The bool exists only so its initialiser runs the installation.
    Q_UNUSED(installed);
    return script;
}

Script<FontChoice, FontChoice>& fontScript()
{
    static Script<FontChoice, FontChoice> script;
    static const bool installed = [] {
        FontPicker::setAnswerer([](const FontChoice& current) { return script.take(current); });
        return true;
    }();
    Q_UNUSED(installed);
    return script;
}

Script<QColor, QColor>& colorScript()
{
    static Script<QColor, QColor> script;
    static const bool installed = [] {
        ColorPicker::setAnswerer([](const QColor& current) { return script.take(current); });
        return true;
    }();
    Q_UNUSED(installed);
    return script;
}
} // namespace

void FakeOpenFileDialog::setNextAnswer(std::optional<QString> answer)
{
    // Goes through fileScript(), so setting an answer also installs the fake.
    fileScript().answer = std::move(answer);
}

QString FakeOpenFileDialog::lastFilter()
{
    // Before any run the request is default-constructed, so this and the other getters return
    // empty strings.
    return fileScript().offered.filter;
}

QString FakeOpenFileDialog::lastFileName()
{
    return fileScript().offered.fileName;
}

QString FakeOpenFileDialog::lastDefaultSuffix()
{
    return fileScript().offered.defaultSuffix;
}

QString FakeOpenFileDialog::lastFolder()
{
    return fileScript().offered.folder;
}

// Counts every run, including those that got no answer.
int FakeOpenFileDialog::runCount()
{
    return fileScript().runs;
}

void FakeFontPicker::setNextAnswer(std::optional<FontChoice> answer)
{
    fontScript().answer = std::move(answer);
}

FontChoice FakeFontPicker::lastOffered()
{
    return fontScript().offered;
}

void FakeColorPicker::setNextAnswer(std::optional<QColor> answer)
{
    colorScript().answer = std::move(answer);
}

QColor FakeColorPicker::lastOffered()
{
    // Before any run this is a default QColor, which is invalid.
    return colorScript().offered;
}
