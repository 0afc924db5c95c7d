// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The Properties dialog's frame: the four pages, the dialog buttons and help.
#include "edit/properties_dialog.h"

#include "desk/desk_style.h"
#include "edit/connect_page.h"
#include "edit/edit_pictures.h"
#include "edit/param_page.h"
#include "edit/sticker_page.h"
#include "help/help_viewer.h"

#include <QDateEdit>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

TcfgForm::TcfgForm(const PropertiesServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_s(services)
{
    // Modal to its owner only: an application-modal dialog would also block the tray icon's own window, and
    // the tray menu must stay usable while it is open.
    setWindowModality(Qt::WindowModal);
    setObjectName(u"cfgForm"_s);
    setWindowTitle(tr("Properties"));
    buildFrame();
    // The option pages are filled around the event page: the note's text goes in last.
    cfgConnectSheet->fill();
    cfgStickerSheet->fillLook();
    cfgParamSheet->fill();
    fillEventsPage();
    cfgStickerSheet->fillNote();
}

void TcfgForm::takeOverOptions()
{
    cfgStickerSheet->takeOver();
    cfgConnectSheet->takeOver();
    cfgParamSheet->takeOver();
}

TcfgForm::~TcfgForm()
{
    if (QCalendarWidget* calendar = cfgDatePicker->calendarWidget())
        calendar->window()->removeEventFilter(this);
    EvGrid->removeEventFilter(this);
    for (QWidget* control : std::as_const(m_wheelGuarded))
        control->removeEventFilter(this);
}

void TcfgForm::buildFrame()
{
    setupUi(this);
    cfgParamSheet = new ParamPage(m_s, WAVOpenDialog);
    cfgStickerSheet = new StickerPage(m_s);
    cfgConnectSheet = new ConnectPage(m_s);
    cfgPageControl->addTab(cfgParamSheet, tr("Parameters"));
    cfgPageControl->addTab(cfgStickerSheet, tr("Sticker"));
    cfgPageControl->addTab(cfgConnectSheet, tr("Connection"));
    for (int page = 0; page < cfgPageControl->count(); ++page) {
        TabsImages.append(EditPictures::tabPicture(page));
        cfgPageControl->setTabIcon(page, TabsImages.last());
    }
    cfgPageControl->tabBar()->setAttribute(Qt::WA_Hover);
    // The option pages joined the focus chain last; the event page and the buttons follow them again, so that Tab
    // goes from the last control of any page on to the dialog's buttons.
    QList<QWidget*> eventChain;
    for (QWidget* w = cfgEvEdit; w != cfgParamSheet && !cfgParamSheet->isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && (eventChain.isEmpty() || !eventChain.last()->isAncestorOf(w)))
            eventChain << w;
    }
    QWidget* last = cfgConnectSheet->BreakRCCheckBox;
    for (QWidget* w : std::as_const(eventChain)) {
        setTabOrder(last, w);
        last = w;
    }
    buildEventsPage();

    connect(cfgOkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cfgCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(cfgHelpButton, &QPushButton::clicked, this, &TcfgForm::cfgHelpButtonClick);
    cfgHistoryButton->setEnabled(bool(m_s.showHistory));
    connect(cfgHistoryButton, &QPushButton::clicked, this, [this] {
        if (m_s.showHistory)
            m_s.showHistory();
    });
    cfgPageControl->setCurrentIndex(0);
}

void TcfgForm::cfgHelpButtonClick()
{
    static constexpr int kContexts[] = {HelpViewer::EventsPage, HelpViewer::ParametersPage, HelpViewer::StickerPage,
                                        HelpViewer::ConnectionPage};
    const int page = cfgPageControl->currentIndex();
    if (page < 0 || page >= 4)
        return;
    if (HelpViewer* help = HelpViewer::current())
        help->showContext(kContexts[page]);
}

void TcfgForm::keyPressEvent(QKeyEvent* event)
{
    // No button answers Esc: an edit of many minutes is not thrown away by one key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (HelpViewer* help = HelpViewer::current())
            help->showContext(HelpViewer::Properties);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TcfgForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DeskStyle::centreOnScreen(*this);
    // A keyboard user starts where the work is: in the list of events (also an empty one: the fields of an event
    // are switched off until there is one, and "Add" is the next Tab stop; Enter stays "OK").
    if (!event->spontaneous())
        EvGrid->setFocus(Qt::OtherFocusReason);
}
