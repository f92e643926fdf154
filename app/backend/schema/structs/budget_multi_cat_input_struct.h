/*
 * Carries a budget's limit, the sum counted against it and the dates, wallets and categories it
 * covers, as one flat record. Category details come nested as CategoryDataStruct entries, beside a
 * plain list of ids.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"
#include "backend/schema/structs/category_data_struct.h"
// One budget's progress in its current period, across its categories and wallets.
struct BudgetMultiCatInputStruct : BaseStruct<BudgetMultiCatInputStruct, "BudgetMultiCatInputStruct"> {
    // The dates are declared with NoDefault, so readers should allow for one that was never set.
    Field<QDateTime, "createdAt", NoDefault{}> createdAt;
    Field<qint64, "budgetId"> budgetId;
    Field<QString, "budgetTitle"> budgetTitle;
    Field<double, "budgetAmount"> budgetAmount;
    Field<double, "inputSum"> inputSum;
    Field<QString, "userId"> userId;
    Field<QString, "budgetRecurrence"> budgetRecurrence;
    Field<QDateTime, "startDate", NoDefault{}> startDate;
    Field<QDateTime, "endDate", NoDefault{}> endDate;
    Field<QString, "currencyCode"> currencyCode;
    Field<QString, "currencySymbol"> currencySymbol;
    Field<QString, "walletName"> walletName;  // several wallets: their names joined by ", "
    // For wallets 4 and 7 this is 4, while walletIds holds both; code that must cover the whole
    // budget needs the list.
    Field<qint64, "walletId"> walletId;       // the first wallet
    Field<QDateTime, "systemStartDate", NoDefault{}> systemStartDate;
    Field<QList<CategoryDataStruct>, "categoriesData"> categoriesData;
    Field<QList<qint64>, "allCategoryIds"> allCategoryIds;
    Field<QList<qint64>, "walletIds"> walletIds;

    // The tuple holds references into self, so it must not outlive the object.
    static auto fieldsOf(auto& self) {
        return std::tie(self.createdAt, self.budgetId, self.budgetTitle, self.budgetAmount, self.inputSum,
                        self.userId, self.budgetRecurrence, self.startDate, self.endDate, self.currencyCode,
                        self.currencySymbol, self.walletName, self.walletId, self.systemStartDate,
                        self.categoriesData, self.allCategoryIds, self.walletIds);
    }
};
