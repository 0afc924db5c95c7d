// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "help/help_window.h"

#include "help/help_pages.h"
#include "help/help_viewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Every page the browser goes to, by a link or a button, is shown in the user's language where the help has it:
// a translated page links to the English one where its own translation is missing, and an English page links
// back into the translation.
class LocalizedBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        QTextBrowser::doSetSource(HelpPages::localizedAddress(name, HelpPages::userLanguages()), type);
    }
};
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(tr("Nudgel! Help"));

    HelpBrowser = new LocalizedBrowser(this);
    HelpBrowser->setObjectName(u"HelpBrowser"_s);
    HelpBrowser->setOpenExternalLinks(true);
    HelpBrowser->setOpenLinks(true);
    HelpBrowser->setSearchPaths({u":/help"_s});
    HelpBrowser->setAccessibleName(tr("Help page"));

    ContentsButton = new QPushButton(tr("&Contents"), this);
    ContentsButton->setObjectName(u"ContentsButton"_s);
    BackButton = new QPushButton(tr("&Back"), this);
    BackButton->setObjectName(u"BackButton"_s);
    ForwardButton = new QPushButton(tr("&Forward"), this);
    ForwardButton->setObjectName(u"ForwardButton"_s);
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);
    for (QPushButton* button : {ContentsButton, BackButton, ForwardButton})
        button->setAutoDefault(false);

    connect(ContentsButton, &QPushButton::clicked, this, [this] { showPage(HelpViewer::contentsPage()); });
    connect(BackButton, &QPushButton::clicked, HelpBrowser, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, HelpBrowser, &QTextBrowser::forward);
    connect(HelpBrowser, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    connect(HelpBrowser, &QTextBrowser::forwardAvailable, ForwardButton, &QPushButton::setEnabled);
    connect(HelpBrowser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = HelpBrowser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Nudgel! Help") : tr("%1 - Nudgel! Help").arg(title));
        // A screen reader names the text by the page it shows.
        HelpBrowser->setAccessibleName(title.isEmpty() ? tr("Help page") : title);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContentsButton);
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(HelpBrowser);
    resize(680, 560);
}

void HelpWindow::showPage(const QUrl& page)
{
    if (HelpBrowser->source() != page)
        HelpBrowser->setSource(page);
}

QUrl HelpWindow::currentPage() const
{
    return HelpBrowser->source();
}
