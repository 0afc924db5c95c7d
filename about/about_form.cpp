// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "about/about_form.h"

#include "about/about_lines.h"
#include "desk/desk_style.h"
#include "platform/system_info.h"
#include "resources/artwork.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

QUrl TAboutForm::homePage()
{
    return QUrl(u"https://www.corvanish.com/nudgel/"_s);
}

TAboutForm::TAboutForm(const SystemInfo& system, QWidget* parent, UrlOpener openUrl)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_openUrl(openUrl ? std::move(openUrl) : UrlOpener([](const QUrl& url) { QDesktopServices::openUrl(url); }))
{
    setupUi(this);
    AbImage->setPixmap(Artwork::aboutBanner(devicePixelRatio()));

    QString address = homePage().host();
    if (address.startsWith(u"www."_s))
        address.remove(0, 4);
    MailMeLabel->setText(u"<a href=\"%1\">%2</a>"_s.arg(homePage().toString(), address));
    MailMeLabel->setToolTip(homePage().toString());
    connect(MailMeLabel, &QLabel::linkActivated, this, &TAboutForm::MailMeLabelClick);

    OSInfoLabel->setText(AboutLines::osLine(system.osVersion()));
    ProcInfoLabel->setText(AboutLines::cpuLine(system.architecture()));
    MemInfoLabel->setText(AboutLines::memoryLine(system.physicalMemory()));
    // A long system name must not run out of the box: it is cut with an ellipsis, and shown whole on hover.
    const QMargins margins = bodyLayout->contentsMargins();
    const int room = maximumWidth() - margins.left() - margins.right();
    if (OSInfoLabel->sizeHint().width() > room) {
        OSInfoLabel->setToolTip(OSInfoLabel->text());
        OSInfoLabel->setText(OSInfoLabel->fontMetrics().elidedText(OSInfoLabel->text(), Qt::ElideRight, room));
    }
    // Laid out at once: the box is sized and its lines placed before it is first shown.
    adjustSize();
    layout()->invalidate();
    layout()->activate();
}

void TAboutForm::MailMeLabelClick()
{
    m_openUrl(homePage());
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DeskStyle::centreOnScreen(*this);
}
