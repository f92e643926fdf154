#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The texts the goal kinds share, typed lookups of the catalogue (maps
// ConfirmDeleteSavingsDebtGoalWidget, LinkedGoalRecordForm): the question of the
// dialogs that delete one goal, and the deposit form's question before a deposit from
// a wallet of another currency with the labels stored on its wallet leg (in the
// language of the moment of saving).
class GoalStrings {
public:
    // "Are you sure you want to remove Holiday?"
    static QString removeQuestion(const QString& title, const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString legMessageIn(const FFLocalizations& l = FFLocalizations::of());
    static QString legMessageOut(const FFLocalizations& l = FFLocalizations::of());
};
