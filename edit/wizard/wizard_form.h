// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "edit/open_file_dialog.h"
#include "edit/wizard/ui_wizard_form.h"

#include <QWizard>

#include <array>

class Clock;
class EventRecord;
class QLabel;
class QPushButton;

// The Events Wizard: a new event, one page at a time, the stopwatch beside the pages and Help, Back, Next (Finish
// on the last page) and Cancel below. Which page comes between the type page and the date page depends on the
// event type; every control keeps what was typed into it, also on pages that the type finally chosen does not use.
// The pages are the form's; the class keeps the page order, the enabling rules and the writing of the event.
class TnudWizForm : public QWizard, public Ui::TnudWizForm
{
    Q_OBJECT
public:
    // The pages, by number (the wizard's page ids).
    enum Page : int
    {
        WelcomePage = 0,
        NamePage = 1,
        TypePage = 2,
        ShutPage = 3,
        LaunchPage = 4,
        MMPage = 5,
        URLPage = 6,
        StartupPage = 7,
        CSPage = 8,
        WhenPage = 9,
        RecPage = 10,
    };
    static constexpr int kPageCount = 11;

    // "Today" and "now" for the date and time fields come from `clock`.
    explicit TnudWizForm(const Clock& clock, QWidget* parent = nullptr);

    // The page of an event type's own parameters, or -1 for a type that has none (Time synchronization).
    static int ownPage(int type);
    // Where Next leads from `page` for an event of `type`; -1 from the last page. Back retraces the way taken.
    static int nextPage(int page, int type);

    int nextId() const override;

    // Writes every field of the new event from the controls into `record`.
    void writeEvent(EventRecord& record) const;

    // Handlers.
    void wizHelpButtonClick();
    void wizRecCheckBoxClick();
    void UseFinDateCheckBoxClick();
    void IntervalCheckBoxClick();
    void IETimePickerChange();
    void cfgS15ButtonClick();
    void cfgCSButtonClick();

    // The page in front.
    int wizPage = WelcomePage;

    // The wizard's buttons. `wizNextButton` is the one that goes on from the page in front: Next, and on the last
    // page Finish, which stands in its place.
    QPushButton* wizHelpButton;
    QPushButton* wizBackButton;
    QPushButton* wizNextButton;
    QPushButton* wizCalncelButton;

    // The eleven pages, by number, and their bold captions.
    std::array<QWizardPage*, kPageCount> wizPanels{};
    std::array<QLabel*, kPageCount> wizCaptions{};

    // The file dialogs of the two browse buttons.
    OpenFileDialog PathOpenDialog;
    OpenFileDialog WAVOpenDialog;

protected:
    void initializePage(int id) override;
    // The first control of a page that Tab would reach, or null.
    static QWidget* firstField(QWidget* page);
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pageShown(int id);
    // The "Next five" list of the recurrence page, from the fields as they stand.
    void fillNextList();

    const Clock& m_clock;
};
