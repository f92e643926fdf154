/*
 * Carries a category's total together with the title, type and icon needed to show it.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// One category's total in a breakdown.
struct SumOfCategoryStruct : BaseStruct<SumOfCategoryStruct, "SumOfCategoryStruct"> {
    Field<qint64, "categoryId"> categoryId;
    Field<QString, "categoryTitle"> categoryTitle;
    Field<double, "totalAmount"> totalAmount;
    Field<QString, "categoryType"> categoryType;
    Field<QString, "categoryIcon"> categoryIcon;
    // Since rows are grouped by title, one total can span several ids; categoryId alone does not
    // identify all the rows behind it.
    Field<QList<qint64>, "categoryIdList"> categoryIdList;  // every category row grouped under the title

    static auto fieldsOf(auto& self) {
        return std::tie(self.categoryId, self.categoryTitle, self.totalAmount, self.categoryType, self.categoryIcon,
                        self.categoryIdList);
    }
};
