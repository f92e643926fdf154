/*
 * Holds one category entry of the proposal, as listed under budget_category in
 * BudgetSummaryApiResponseStruct.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// One proposed category budget of the AI budget proposal.
struct BudgetCategoryApiResponseStruct
    : BaseStruct<BudgetCategoryApiResponseStruct, "BudgetCategoryApiResponseStruct"> {
    Field<QString, "category_title"> categoryTitle;
    Field<qint64, "category_id"> categoryId;
    Field<double, "amount"> amount;
    Field<QString, "type"> type;
    Field<QString, "category_icon"> categoryIcon;

    // The members are named by hand, so a new field has to be added here as well.
    static auto fieldsOf(auto& self) {
        return std::tie(self.categoryTitle, self.categoryId, self.amount, self.type, self.categoryIcon);
    }
};
