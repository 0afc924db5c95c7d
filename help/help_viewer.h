// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class HelpWindow;

// The program's help: one window showing the help pages built into the program, opened on the contents
// page or on the page of a window by its context number. The main controller owns the one viewer of the
// run; dialogs reach it through current().
class HelpViewer : public QObject
{
    Q_OBJECT
public:
    // The context numbers of the pages that windows ask for.
    enum Context : int
    {
        Wizard = 11,
        EventsPage = 12,
        ConnectionPage = 14,
        Properties = 15,
        ParametersPage = 17,
        Schedule = 19,
        StickerPage = 40,
    };

    explicit HelpViewer(QObject* parent = nullptr);
    ~HelpViewer() override;

    void showContents();
    // An unknown number shows the contents page.
    void showContext(int context);

    // The pages in the user's language (see HelpPages), or in English.
    static QUrl contentsPage();
    static QUrl pageFor(int context);

    // The window, once it has been shown.
    HelpWindow* window() const;
    // The viewer of the running program, if there is one.
    static HelpViewer* current();

private:
    void showPage(const QUrl& page);

    QPointer<HelpWindow> m_window;
};
