/*
 * Ties the proposal together: one message, a list of category budgets and a list of savings goals.
 * The quoted names are snake_case where the members are camelCase, so the two must not be mixed
 * up.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"
#include "backend/schema/structs/budget_category_api_response_struct.h"
#include "backend/schema/structs/savings_api_response_struct.h"
// The AI budget proposal.
struct BudgetSummaryApiResponseStruct
    : BaseStruct<BudgetSummaryApiResponseStruct, "BudgetSummaryApiResponseStruct"> {
    Field<QString, "message"> message;
    Field<QList<BudgetCategoryApiResponseStruct>, "budget_category"> budgetCategory;
    Field<QList<SavingsApiResponseStruct>, "savings"> savings;

    static auto fieldsOf(auto& self) { return std::tie(self.message, self.budgetCategory, self.savings); }
};
