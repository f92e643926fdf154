#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include "kivo/nav/ff_parameters.h"

class FFAppState;

// The kinds of money goal: savings goals (one-off and recurring), debts, loans (lent
// and borrowed) and challenges (a shared savings goal the user is a member of).
enum class GoalKindId { Savings, Debt, Loan, Challenge };

// A page of a kind as the router knows it: its route name and its path. Its view is
// app_pages/goals/<kind folder>/<the name in snake case>/<name>Widget.qml.
struct GoalPage {
    QString name;
    QString path;
};

struct GoalRoutes {
    GoalPage list;
    GoalPage detail;
    GoalPage create;
    GoalPage edit;
    GoalPage addRecord;
    GoalPage editRecord;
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

    // Its folder under app_pages/goals/ and its pages.
    QString folder;
    GoalRoutes routes;
    // The catalogue key of the text its create and edit forms ask for a missing amount
    // with (0 or empty), and whether they ask in a snackbar once the other fields
    // passed (else under the amount field).
    QString amountRequiredKey;
    bool amountAskedInSnackBar = false;
    // Whether its record pages offer the user's wallets.
    bool recordPagesOfferWallets = true;
    // The route parameter a goal row travels in, the row's type and how a page is given
    // it (its column map; empty: absent or unreadable).
    QString rowParam;
    QString rowType;
    QVariantMap (*rowMap)(const FFParameters& p, const QString& name) = nullptr;
    // The edit-record page's parameters: the record (as the goal row above), and the
    // flag that it was opened from the goal's detail page (accepted and not used; none
    // for a kind whose page takes no such flag).
    QString recordParam;
    QString recordType;
    QVariantMap (*recordMap)(const FFParameters& p, const QString& name) = nullptr;
    QString openedFromDetailParam;

    // The app state's stored choice to hide the completed goals from the list; none
    // for a kind whose list hides nothing.
    QString hideCompletedKey;
    const bool& (FFAppState::*hideCompleted)() const = nullptr;
    void (FFAppState::*setHideCompleted)(const bool&) = nullptr;
    // Whether a goal (a row of the totals view) is completed.
    bool (*completed)(const QJsonObject& row) = nullptr;

    // The catalogue keys of the bulk delete's question, counted texts by how many
    // goals are selected (none for a kind that asks its own).
    QString deleteTitleKey;
    QString deleteTextKey;
    // The catalogue key of the reason a failed bulk delete shows (empty: the write's own).
    QString deleteFailedKey;
    // The catalogue keys of the notice of a detail page whose goal is gone (none for a
    // kind whose page stays).
    QString goneTitleKey;
    QString goneMessageKey;
};

const GoalKind& goalKind(GoalKindId id);
