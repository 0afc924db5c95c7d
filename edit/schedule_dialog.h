#pragma once

#include <QDate>
#include <QDialog>

class EventRecord;
class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
struct LocalTime;
class QPushButton;
class SpinEdit;

// "Schedule": the recurrence of one event, as months, days, hours and minutes, and an optional finish date.
class TSchedForm : public QDialog
{
    Q_OBJECT
public:
    // Filled from `record`; the finish date offered when the event has none of its own is `eventDate`, the date
    // the Properties dialog shows.
    TSchedForm(const EventRecord& record, QDate eventDate, QWidget* parent = nullptr);
    ~TSchedForm() override;

    // What OK writes into the event: the four counts as shown (an empty field as 0), the picker's date whether or
    // not "&Recur till" is ticked, and whether it is ticked.
    void storeInto(EventRecord& record);

    // Adds the list of the next five occurrences from `now` on, kept up to date while the counts change.
    void addNextOccurrences(const EventRecord& record, const LocalTime& now);

    void UseFinDateCheckBoxClick();
    void HelpButtonClick();

    QLabel* Label4;
    SpinEdit* RecMonthsEdit;
    QLabel* Label2;
    SpinEdit* RecDaysEdit;
    QLabel* Label3;
    SpinEdit* RecHoursEdit;
    QLabel* Label5;
    SpinEdit* RecMinutesEdit;
    QLabel* Label6;
    QLabel* Label1;
    QCheckBox* UseFinDateCheckBox;
    QDateEdit* FinDatePicker;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;
    QListWidget* NextList = nullptr;

private:
    void fillNextList(const EventRecord& record, const LocalTime& now);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// The Schedule dialog while it is open.
extern TSchedForm* SchedForm;
