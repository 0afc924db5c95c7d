#pragma once

#include <QWidget>

#include <optional>

class MissedEvents;
class QPushButton;
class QTableWidget;

// "Missed events": one row per event that passed unwatched (name, the moment missed, the action in words, how
// many times), each with "Run now" and "Dismiss", and "Run all" / "Dismiss all" below. The window only shows
// the list and passes the user's choices on; running a shutdown row asks first.
class MissedEventsWindow : public QWidget
{
    Q_OBJECT
public:
    enum Column
    {
        NameColumn,
        DueColumn,
        ActionColumn,
        CountColumn,
        RunColumn,
        DismissColumn,
        ColumnCount
    };

    explicit MissedEventsWindow(MissedEvents& list, QWidget* parent = nullptr);

    // The answer the next confirmation gives without asking (tests); nothing: ask the user.
    static void setNextAnswer(std::optional<bool> answer);

    QTableWidget* missedList = nullptr;
    QPushButton* runAllButton = nullptr;
    QPushButton* dismissAllButton = nullptr;

private:
    void refill();
    void runRow(int row);
    bool confirmShutdown(const QString& name);

    MissedEvents& m_list;
};
