#include "edit/open_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
OpenFileDialog::Answerer& answerer()
{
    static OpenFileDialog::Answerer a;
    return a;
}
} // namespace

OpenFileDialog::OpenFileDialog(QString filter, QString defaultSuffix)
    : m_filter(std::move(filter)), m_defaultSuffix(std::move(defaultSuffix))
{
}

std::optional<QString> OpenFileDialog::run(QWidget* parent, const QString& caption)
{
    std::optional<QString> chosen;
    if (answerer()) {
        chosen = answerer()(Request{m_filter, m_defaultSuffix, m_fileName, caption});
    } else {
        QFileDialog dialog(parent, caption);
        dialog.setWindowModality(Qt::WindowModal); // the tray menu stays usable meanwhile
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setNameFilter(m_filter);
        dialog.setDefaultSuffix(m_defaultSuffix);
        if (!m_fileName.isEmpty()) {
            const QFileInfo info(m_fileName);
            dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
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
