#pragma once

#include "edit/open_file_dialog.h"

#include <QDialog>

#include <array>

class Clock;
class EventRecord;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTimeEdit;
class QToolButton;

// The Events Wizard: a new event, one page at a time. A picture on the left, the page in front on the right,
// Help, Back, Next (Finish on the last page) and Cancel below. Which pages come between the type page and the
// date page depends on the event type; every control keeps what was typed into it, also on pages that the type
// finally chosen does not use.
class TnudWizForm : public QDialog
{
    Q_OBJECT
public:
    // The pages, by number.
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
    // Where Next and Back lead from `page` for an event of `type`; -1 where they lead nowhere.
    static int nextPage(int page, int type);
    static int backPage(int page, int type);

    // Writes every field of the new event from the controls into `record`.
    void writeEvent(EventRecord& record) const;

    // Handlers.
    void wizNextButtonClick();
    void wizBackButtonClick();
    void wizHelpButtonClick();
    void wizRecCheckBoxClick();
    void UseFinDateCheckBoxClick();
    void IntervalCheckBoxClick();
    void IETimePickerChange();
    void cfgS15ButtonClick();
    void cfgCSButtonClick();

    // The page in front.
    int wizPage = WelcomePage;

    QFrame* wizPicPanel;
    QLabel* wizImage;
    QStackedWidget* wizPages;
    QFrame* wizMainBevel;
    QPushButton* wizHelpButton;
    QPushButton* wizBackButton;
    QPushButton* wizNextButton;
    QPushButton* wizCalncelButton;

    // The eleven page panels, by page number, and their bold captions.
    std::array<QWidget*, kPageCount> wizPanels{};
    std::array<QLabel*, kPageCount> wizCaptions{};

    QWidget* wizWelcomePanel;
    QLabel* wizWelcomeLabel;

    QWidget* wizNamePanel;
    QLineEdit* wizNameEdit;
    QCheckBox* wizInactiveCheckBox;
    QCheckBox* wizDeleteCheckBox;

    QWidget* wizTypePanel;
    QComboBox* wizTypeCombo;

    QWidget* wizShutPanel;
    QComboBox* wizShutTypeCombo;

    QWidget* wizLaunchPanel;
    QLineEdit* wizPathEdit;
    QToolButton* cfgS15Button;
    QLineEdit* wizParamEdit;

    QWidget* wizMMPanel;
    QLineEdit* wizMMAddressEdit;
    QLineEdit* wizMMSubjEdit;
    QPlainTextEdit* wizMMBodyEdit;

    QWidget* wizURLPanel;
    QLineEdit* wizURLEdit;

    QWidget* wizStartupPanel;
    QCheckBox* IntervalCheckBox;
    QFrame* cfgstupPanel;
    QLabel* IBTimeLabel;
    QTimeEdit* IBTimePicker;
    QLabel* IETimeLabel;
    QTimeEdit* IETimePicker;

    QWidget* wizCSPanel;
    QLineEdit* wizCSEdit;
    QToolButton* cfgCSButton;

    QWidget* wizWhenPanel;
    QDateEdit* wizDatePicker;
    QTimeEdit* wizTimePicker;

    QWidget* wizRecPanel;
    QCheckBox* wizRecCheckBox;
    QSpinBox* wizRecMonthsEdit;
    QSpinBox* wizRecDaysEdit;
    QSpinBox* wizRecHoursEdit;
    QSpinBox* wizRecMinutesEdit;
    QLabel* wizRecMonthsLabel;
    QLabel* wizRecDaysLabel;
    QLabel* wizRecHoursLabel;
    QLabel* wizRecMinutesLabel;
    QCheckBox* UseFinDateCheckBox;
    QDateEdit* FinDatePicker;

    // The file dialogs of the two browse buttons.
    OpenFileDialog PathOpenDialog;
    OpenFileDialog WAVOpenDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildPages();
    void buildButtons();
    void goToPage(int page);
};
