#include "edit/open_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
struct Pending
{
    bool set = false;
    std::optional<QString> answer;
    QString filter;
    QString fileName;
    QString defaultSuffix;
    int runs = 0;
};
Pending& pending()
{
    static Pending p;
    return p;
}
} // namespace

OpenFileDialog::OpenFileDialog(QString filter, QString defaultSuffix)
    : m_filter(std::move(filter)), m_defaultSuffix(std::move(defaultSuffix))
{
}

std::optional<QString> OpenFileDialog::run(QWidget* parent, const QString& caption)
{
    Pending& p = pending();
    p.filter = m_filter;
    p.fileName = m_fileName;
    p.defaultSuffix = m_defaultSuffix;
    ++p.runs;
    std::optional<QString> chosen;
    if (p.set) {
        p.set = false;
        chosen = std::exchange(p.answer, std::nullopt);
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

void OpenFileDialog::setNextAnswer(std::optional<QString> answer)
{
    pending().set = true;
    pending().answer = std::move(answer);
}

QString OpenFileDialog::lastFilter()
{
    return pending().filter;
}

QString OpenFileDialog::lastFileName()
{
    return pending().fileName;
}

QString OpenFileDialog::lastDefaultSuffix()
{
    return pending().defaultSuffix;
}

int OpenFileDialog::runCount()
{
    return pending().runs;
}
