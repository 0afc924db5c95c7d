// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QWidget>

#include <optional>

class MissedEvents;
class MissedEventsModel;
class QPushButton;
class QTableView;

// "Missed events": one row per event that passed unwatched (name, the moment missed, the action in words, how
// many times, or "interrupted" for an action a previous run began and never finished), each with "Run now" and
// "Dismiss", and "Run all" / "Dismiss all" below. The window only shows the list and passes the user's choices
// on; running a shutdown row asks first. The rows are a model's, and the row buttons are drawn, not made: a list
// of tens of thousands opens as fast as a short one.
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

    QTableView* missedList = nullptr;
    QPushButton* runAllButton = nullptr;
    QPushButton* dismissAllButton = nullptr;

    // What a row's "Run now" and "Dismiss" do.
    void runRow(int row);
    void dismissRow(int row);

private:
    void refill();
    bool confirmShutdown(const QString& name);

    MissedEvents& m_list;
    MissedEventsModel* m_model = nullptr;
};
