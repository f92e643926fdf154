#pragma once

#include <QJsonObject>
#include <QString>

class FFAppState;
class FFLocalizations;

// The kinds of money goal: savings goals (one-off and recurring), debts, loans (lent
// and borrowed) and challenges (a shared savings goal the user is a member of).
enum class GoalKindId { Savings, Debt, Loan, Challenge };

// The names of a kind's pages as the router knows them.
struct GoalRoutes {
    QString list;
    QString detail;
    QString create;
    QString edit;
    QString addRecord;
    QString editRecord;
};

// One kind of goal, described once: where its rows live, how its pages are named,
// what is stored for it and what tells its goals apart from the other kinds'. The
// shared list and detail states read everything kind-specific from here.
struct GoalKind {
    GoalKindId id;
    // The log tag of its list page.
    QString logTag;
    // The analytics screen name of its list page (empty: the list logs none).
    QString screenName;

    // The backend table of the goal rows, the view that adds their totals (the rows
    // the pages show) and the view of their records.
    QString table;
    QString totalsView;
    QString recordsView;
    // The totals view's id column (the cards and the selection name a goal by it).
    QString idColumn;

    GoalRoutes routes;
    // The route parameter a goal row travels in.
    QString rowParam;
    // The edit-record page's parameters: the record, and the flag that it was opened
    // from the goal's detail page.
    QString recordParam;
    QString openedFromDetailParam;

    // The app state's stored choice to hide the completed goals from the list; none
    // for a kind whose list hides nothing.
    QString hideCompletedKey;
    const bool& (FFAppState::*hideCompleted)() const = nullptr;
    void (FFAppState::*setHideCompleted)(const bool&) = nullptr;
    // Whether a goal (a row of the totals view) is completed.
    bool (*completed)(const QJsonObject& row) = nullptr;

    // The bulk delete's question, by how many goals are selected.
    QString (*deleteTitle)(int count, const FFLocalizations& l) = nullptr;
    QString (*deleteText)(int count, const FFLocalizations& l) = nullptr;
    // The catalogue key of the reason a failed bulk delete shows (empty: the write's own).
    QString deleteFailedKey;
    // The notice of a detail page whose goal is gone.
    QString (*goneTitle)(const FFLocalizations& l) = nullptr;
    QString (*goneMessage)(const FFLocalizations& l) = nullptr;
};

const GoalKind& goalKind(GoalKindId id);
