// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "about/ui_about_form.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class SystemInfo;

// The About box: the program's name and version, the maker's web page, and what the computer is. The controls come
// from the form; the class fills in the banner, the link and the three system lines.
class TAboutForm : public QDialog, public Ui::TAboutForm
{
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl&)>;

    // The maker's web page, behind the link.
    static QUrl homePage();

    // `openUrl` opens the link; by default the desktop's web browser does.
    explicit TAboutForm(const SystemInfo& system, QWidget* parent = nullptr, UrlOpener openUrl = {});

    void MailMeLabelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    UrlOpener m_openUrl;
};
