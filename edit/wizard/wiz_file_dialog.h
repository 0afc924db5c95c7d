#pragma once

#include <QString>

#include <optional>

class QWidget;

// An "open file" dialog behind a browse button of the wizard: a filter and a default extension. Every run starts
// with no file name, so nothing of an earlier browse is offered again.
class WizFileDialog
{
public:
    // `filter` in the form "Sound files (*.wav)".
    explicit WizFileDialog(QString filter, QString defaultSuffix = {});

    QString filter() const { return m_filter; }
    QString defaultSuffix() const { return m_defaultSuffix; }

    // Runs the dialog; the chosen file's full path, or nothing when the user cancelled.
    std::optional<QString> run(QWidget* parent) const;

    // Tests: the next run answers `answer` (nothing meaning Cancel) at once, without showing a window.
    static void setNextAnswer(std::optional<QString> answer);
    // Tests: the filter and default extension of the last run, and how many runs there were.
    static QString lastFilter();
    static QString lastDefaultSuffix();
    static int runCount();

private:
    QString m_filter;
    QString m_defaultSuffix;
};
