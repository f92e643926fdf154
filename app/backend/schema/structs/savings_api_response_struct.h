/*
 * Holds one savings entry of the proposal, as listed under savings in
 * BudgetSummaryApiResponseStruct; unlike a category entry it carries no id.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// One proposed savings goal of the AI budget proposal.
struct SavingsApiResponseStruct : BaseStruct<SavingsApiResponseStruct, "SavingsApiResponseStruct"> {
    Field<QString, "savings_title"> savingsTitle;
    Field<double, "amount"> amount;
    Field<QString, "type"> type;

    static auto fieldsOf(auto& self) { return std::tie(self.savingsTitle, self.amount, self.type); }
};
