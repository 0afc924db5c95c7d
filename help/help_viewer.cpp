// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "help/help_viewer.h"

#include "help/help_pages.h"
#include "help/help_window.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

using namespace Qt::StringLiterals;

static void initHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {
HelpViewer* g_current = nullptr;
}

HelpViewer::HelpViewer(QObject* parent) : QObject(parent)
{
    initHelpResources();
    g_current = this;
}

HelpViewer::~HelpViewer()
{
    // The window has no parent (it is a window of its own), so it goes with its viewer.
    delete m_window;
    if (g_current == this)
        g_current = nullptr;
}

HelpWindow* HelpViewer::window() const
{
    return m_window;
}

HelpViewer* HelpViewer::current()
{
    return g_current;
}

QUrl HelpViewer::contentsPage()
{
    return HelpPages::localized(u"index.html"_s);
}

QUrl HelpViewer::pageFor(int context)
{
    switch (context) {
    case Wizard:
        return HelpPages::localized(u"wizard.html"_s);
    case EventsPage:
        return HelpPages::localized(u"events.html"_s);
    case ConnectionPage:
        return HelpPages::localized(u"connection.html"_s);
    case Properties:
        return HelpPages::localized(u"properties.html"_s);
    case ParametersPage:
        return HelpPages::localized(u"parameters.html"_s);
    case Schedule:
        return HelpPages::localized(u"schedule.html"_s);
    case StickerPage:
        return HelpPages::localized(u"sticker_page.html"_s);
    default:
        return contentsPage();
    }
}

void HelpViewer::showContents()
{
    showPage(contentsPage());
}

void HelpViewer::showContext(int context)
{
    showPage(pageFor(context));
}

void HelpViewer::showPage(const QUrl& page)
{
    if (!m_window) {
        m_window = new HelpWindow;
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            m_window->resize(m_window->size().boundedTo(area.size() * 0.9));
            m_window->move(area.center() - m_window->rect().center());
        }
    }
    m_window->showPage(page);
    // While a modal dialog runs, every other window is blocked. The help that dialog asks for must stay usable
    // and in front of it, so it belongs to the dialog for the while (and to nobody once the dialog is gone).
    m_window->winId();
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* owner = modal && modal != m_window ? modal->windowHandle() : nullptr;
    QWindow* handle = m_window->windowHandle();
    if (handle->transientParent() != owner) {
        // The window manager learns a window's owner when the window is mapped: one already on the screen is
        // mapped anew, or it would stay behind the dialog.
        if (m_window->isVisible())
            m_window->hide();
        handle->setTransientParent(owner);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
