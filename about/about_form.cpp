#include "about/about_form.h"

#include "about/about_lines.h"
#include "platform/system_info.h"
#include "resources/artwork.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {
constexpr QSize kClientSize{361, 221};
// Lines of small print stand this far apart, or further when the font asks for more.
constexpr int kLineStep = 15;
} // namespace

QUrl TAboutForm::homePage()
{
    return QUrl(u"https://www.corvanish.com/nudgel/"_s);
}

TAboutForm::TAboutForm(const SystemInfo& system, QWidget* parent, UrlOpener openUrl)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_openUrl(openUrl ? std::move(openUrl) : UrlOpener([](const QUrl& url) { QDesktopServices::openUrl(url); }))
{
    setObjectName(u"AboutForm"_s);
    setWindowTitle(u"About"_s);

    AbPanel = new QFrame(this);
    AbPanel->setObjectName(u"AbPanel"_s);
    AbPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    AbPanel->setGeometry(-1, -1, 363, 69);
    AbImage = new QLabel(AbPanel);
    AbImage->setObjectName(u"AbImage"_s);
    AbImage->setAlignment(Qt::AlignCenter);
    AbImage->setGeometry(1, 1, 361, 67);
    AbImage->setPixmap(Artwork::aboutBanner(devicePixelRatio()));

    const int step = qMax(kLineStep, fontMetrics().height());
    const int shift = step - kLineStep;

    AboutLabel = new QLabel(u"Nudgel!  Version 4.1\n© 2026 Corvanish Software"_s, this);
    AboutLabel->setObjectName(u"AboutLabel"_s);
    AboutLabel->setTextFormat(Qt::PlainText);
    AboutLabel->move(8, 80);
    AboutLabel->adjustSize();

    QString address = homePage().host();
    if (address.startsWith(u"www."_s))
        address.remove(0, 4);
    MailMeLabel = new QLabel(u"<a href=\"%1\">%2</a>"_s.arg(homePage().toString(), address), this);
    MailMeLabel->setObjectName(u"MailMeLabel"_s);
    MailMeLabel->setTextFormat(Qt::RichText);
    MailMeLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    MailMeLabel->setOpenExternalLinks(false);
    MailMeLabel->setCursor(Qt::PointingHandCursor);
    MailMeLabel->setToolTip(homePage().toString());
    MailMeLabel->adjustSize();
    // Beside the second line of the label above, after its text however wide the font makes it.
    const QString secondLine = AboutLabel->text().section(u'\n', 1, 1);
    const int linkLeft = qMax(155, 8 + AboutLabel->fontMetrics().horizontalAdvance(secondLine) + 8);
    MailMeLabel->move(linkLeft, 80 + AboutLabel->height() - MailMeLabel->height());
    connect(MailMeLabel, &QLabel::linkActivated, this, &TAboutForm::MailMeLabelClick);

    AbBevel = new QFrame(this);
    AbBevel->setObjectName(u"AbBevel"_s);
    AbBevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    const int bevelTop = qMax(136, AboutLabel->geometry().bottom() + 10);
    AbBevel->setGeometry(8, bevelTop, 345, 2);

    const auto addLine = [this](const QString& name, const QString& text, int top) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->move(8, top);
        label->adjustSize();
        return label;
    };
    const int firstLine = bevelTop + 8;
    OSInfoLabel = addLine(u"OSInfoLabel"_s, AboutLines::osLine(system.osVersion()), firstLine);
    ProcInfoLabel = addLine(u"ProcInfoLabel"_s, AboutLines::cpuLine(system.architecture()), firstLine + step);
    MemInfoLabel = addLine(u"MemInfoLabel"_s, AboutLines::memoryLine(system.physicalMemory()), firstLine + 2 * step);
    // A long system name must not run out of the box: it is cut with an ellipsis, and shown whole on hover.
    const int room = kClientSize.width() - 16;
    if (OSInfoLabel->width() > room) {
        OSInfoLabel->setToolTip(OSInfoLabel->text());
        OSInfoLabel->setText(OSInfoLabel->fontMetrics().elidedText(OSInfoLabel->text(), Qt::ElideRight, room));
        OSInfoLabel->adjustSize();
    }

    AboutOKButton = new QPushButton(u"OK"_s, this);
    AboutOKButton->setObjectName(u"AboutOKButton"_s);
    AboutOKButton->setDefault(true);
    const QSize buttonSize = QSize(75, 25).expandedTo(AboutOKButton->sizeHint());
    AboutOKButton->setGeometry(353 - buttonSize.width(), 189 + 2 * shift, buttonSize.width(), buttonSize.height());
    connect(AboutOKButton, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(kClientSize.width(), qMax(kClientSize.height(), AboutOKButton->geometry().bottom() + 8));
}

void TAboutForm::MailMeLabelClick()
{
    m_openUrl(homePage());
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not over the (hidden) main window.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
