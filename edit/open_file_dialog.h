// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// An "open file" dialog kept by a window for its browse buttons: a filter, a default extension and the file
// name it offers. Each browse starts afresh from the path its field holds (startFrom): in that path's folder,
// else in the dialog's usual folder (the user's music for sounds, the home folder otherwise).
class OpenFileDialog
{
public:
    enum class UsualFolder
    {
        Home,
        Music,
    };

    // `filter` in the form "Sound files (*.wav)".
    OpenFileDialog(QString filter, QString defaultSuffix = {}, UsualFolder usual = UsualFolder::Home);

    // Before a browse: no file name offered, and the folder of `currentPath` (when it names one) to start in.
    void startFrom(const QString& currentPath);
    // The folder the next run opens in.
    QString startFolder() const;

    void setFileName(const QString& name) { m_fileName = name; }
    QString fileName() const { return m_fileName; }
    QString filter() const { return m_filter; }
    QString defaultSuffix() const { return m_defaultSuffix; }

    // Runs the dialog; the chosen path, or nothing when the user cancelled. The chosen path becomes the file name.
    std::optional<QString> run(QWidget* parent, const QString& caption = {});

    // What one run is started with.
    struct Request
    {
        QString filter;
        QString defaultSuffix;
        QString fileName;
        QString folder; // the folder it opens in
        QString caption;
    };
    // Answers runs in place of the window: the chosen path, or nothing for Cancel.
    using Answerer = std::function<std::optional<QString>(const Request&)>;
    // Every later run goes to `answerer` instead of showing a window (a run with nobody at the screen, as in
    // the tests); an empty one brings the window back.
    static void setAnswerer(Answerer answerer);

private:
    QString m_filter;
    QString m_defaultSuffix;
    QString m_fileName;
    QString m_startFolder;
    UsualFolder m_usual;
};
