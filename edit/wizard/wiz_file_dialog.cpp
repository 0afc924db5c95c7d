#include "edit/wizard/wiz_file_dialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {
struct Pending
{
    bool set = false;
    std::optional<QString> answer;
    QString filter;
    QString defaultSuffix;
    int runs = 0;
};
Pending& pending()
{
    static Pending p;
    return p;
}
} // namespace

WizFileDialog::WizFileDialog(QString filter, QString defaultSuffix)
    : m_filter(std::move(filter)), m_defaultSuffix(std::move(defaultSuffix))
{
}

std::optional<QString> WizFileDialog::run(QWidget* parent) const
{
    Pending& p = pending();
    p.filter = m_filter;
    p.defaultSuffix = m_defaultSuffix;
    ++p.runs;
    if (p.set) {
        p.set = false;
        return std::exchange(p.answer, std::nullopt);
    }

    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(m_filter);
    dialog.setDefaultSuffix(m_defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

void WizFileDialog::setNextAnswer(std::optional<QString> answer)
{
    pending().set = true;
    pending().answer = std::move(answer);
}

QString WizFileDialog::lastFilter()
{
    return pending().filter;
}

QString WizFileDialog::lastDefaultSuffix()
{
    return pending().defaultSuffix;
}

int WizFileDialog::runCount()
{
    return pending().runs;
}
