// The Properties dialog's frame: the four pages, the dialog buttons and help.
#include "edit/properties_dialog.h"

#include "edit/connect_page.h"
#include "edit/edit_pictures.h"
#include "edit/param_page.h"
#include "edit/sticker_page.h"
#include "help/help_viewer.h"

#include <QDateEdit>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TcfgForm* cfgForm = nullptr;

TcfgForm::TcfgForm(const PropertiesServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_s(services)
{
    cfgForm = this;
    // Modal to its owner only: an application-modal dialog would also block the tray icon's own window, and
    // the tray menu must stay usable while it is open.
    setWindowModality(Qt::WindowModal);
    setObjectName(u"cfgForm"_s);
    setWindowTitle(u"Properties"_s);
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
    if (cfgForm == this)
        cfgForm = nullptr;
}

void TcfgForm::buildFrame()
{
    for (int page = 0; page < 4; ++page)
        TabsImages.append(EditPictures::tabPicture(page));

    cfgPageControl = new QTabWidget(this);
    cfgPageControl->setObjectName(u"cfgPageControl"_s);
    cfgPageControl->setIconSize(QSize(16, 16));
    cfgPageControl->tabBar()->setAttribute(Qt::WA_Hover);

    cfgEventsSheet = new QWidget;
    cfgEventsSheet->setObjectName(u"cfgEventsSheet"_s);
    cfgParamSheet = new ParamPage(m_s, WAVOpenDialog);
    cfgStickerSheet = new StickerPage(m_s);
    cfgConnectSheet = new ConnectPage(m_s);
    cfgPageControl->addTab(cfgEventsSheet, TabsImages[0], u"Events"_s);
    cfgPageControl->addTab(cfgParamSheet, TabsImages[1], u"Parameters"_s);
    cfgPageControl->addTab(cfgStickerSheet, TabsImages[2], u"Sticker"_s);
    cfgPageControl->addTab(cfgConnectSheet, TabsImages[3], u"Connection"_s);
    buildEventsPage();

    cfgOkButton = new QPushButton(u"OK"_s, this);
    cfgOkButton->setObjectName(u"cfgOkButton"_s);
    cfgOkButton->setDefault(true);
    cfgCancelButton = new QPushButton(u"Cancel"_s, this);
    cfgCancelButton->setObjectName(u"cfgCancelButton"_s);
    cfgHelpButton = new QPushButton(u"Help"_s, this);
    cfgHelpButton->setObjectName(u"cfgHelpButton"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {cfgOkButton, cfgCancelButton, cfgHelpButton}) {
        button->setMinimumWidth(75);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(cfgPageControl, 1);
    layout->addLayout(buttons);

    connect(cfgOkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cfgCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(cfgHelpButton, &QPushButton::clicked, this, &TcfgForm::cfgHelpButtonClick);

    setTabOrder(ScheduleButton, cfgOkButton);
    setTabOrder(cfgOkButton, cfgCancelButton);
    setTabOrder(cfgCancelButton, cfgHelpButton);

    // A fixed dialog border: the size the contents ask for, at least the classic 626 × 491.
    setFixedSize(sizeHint().expandedTo(QSize(626, 491)));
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
    // Centred on the screen, not over the (hidden) main window.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
