// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/open_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

namespace {
// Opens one existing file and remembers the last path chosen. startFrom clears that path and keeps
// the folder of the field's path when it is absolute and exists. startFolder then prefers the
// remembered file's folder, then that kept folder, then the music folder for sound dialogs, then
// home. run passes a Request to the answerer when one is set, else shows a window-modal
// QFileDialog. The answerer is one function-local static shared by every instance. A chosen path
// becomes the remembered file name.
OpenFileDialog::Answerer& answerer()
{
    static OpenFileDialog::Answerer a;
    return a;
}
} // namespace

// Wide enough for the name, size, type and date columns of the detail view.
constexpr QSize kDialogSize(820, 520);

OpenFileDialog::OpenFileDialog(QString filter, QString defaultSuffix, UsualFolder usual)
    : m_filter(std::move(filter)), m_defaultSuffix(std::move(defaultSuffix)), m_usual(usual)
{
}

void OpenFileDialog::startFrom(const QString& currentPath)
{
    m_fileName.clear();
    m_startFolder.clear();
    const QString path = currentPath.trimmed();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // "/home/u/a.wav" gives "/home/u"; a path naming a folder is taken itself.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    // A bare name ("notepad") or a folder that is gone says nothing about where the user keeps files.
    if (info.isAbsolute() && QFileInfo(folder).isDir())
        m_startFolder = folder;
}

QString OpenFileDialog::startFolder() const
{
    // startFrom empties m_fileName, so this applies only after setFileName or a run since then.
    if (!m_fileName.isEmpty())
        return QFileInfo(m_fileName).absolutePath();
    if (!m_startFolder.isEmpty())
        return m_startFolder;
    if (m_usual == UsualFolder::Music) {
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        if (!music.isEmpty() && QFileInfo(music).isDir())
            return music;
    }
    return QDir::homePath();
}

std::optional<QString> OpenFileDialog::run(QWidget* parent, const QString& caption)
{
    const QString folder = startFolder();
    std::optional<QString> chosen;
    if (answerer()) {
        chosen = answerer()(Request{m_filter, m_defaultSuffix, m_fileName, folder, caption});
    } else {
        QFileDialog dialog(parent, caption);
        dialog.setWindowModality(Qt::WindowModal); // the tray menu stays usable meanwhile
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setNameFilter(m_filter);
        dialog.setDefaultSuffix(m_defaultSuffix);
        dialog.setDirectory(folder);
        if (!m_fileName.isEmpty())
            dialog.selectFile(QFileInfo(m_fileName).fileName());
        // At least 820×520, but within 90 % of the screen: an 800×600 available area bounds it to
        // 720×540, giving 720×520.
        QSize size = kDialogSize.expandedTo(dialog.sizeHint());
        if (const QScreen* screen = parent ? parent->screen() : dialog.screen())
            size = size.boundedTo(screen->availableGeometry().size() * 0.9);
        dialog.resize(size);
        // Cancel or an empty selection leaves `chosen` empty and the remembered name unchanged.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (chosen)
        m_fileName = *chosen;
    return chosen;
}

void OpenFileDialog::setAnswerer(Answerer a)
{
    answerer() = std::move(a);
}
