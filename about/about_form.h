#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class SystemInfo;

// The About box: the program's name and version, the maker's web page, and what the computer is.
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl&)>;

    // The maker's web page, behind the link.
    static QUrl homePage();

    // `openUrl` opens the link; by default the desktop's web browser does.
    explicit TAboutForm(const SystemInfo& system, QWidget* parent = nullptr, UrlOpener openUrl = {});

    void MailMeLabelClick();

    QFrame* AbPanel;
    QLabel* AbImage;
    QLabel* AboutLabel;
    QLabel* MailMeLabel;
    QFrame* AbBevel;
    QLabel* OSInfoLabel;
    QLabel* ProcInfoLabel;
    QLabel* MemInfoLabel;
    QPushButton* AboutOKButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UrlOpener m_openUrl;
};
