#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/record.h"

// One category's total in a breakdown.
struct SumOfCategoryStruct : Record<SumOfCategoryStruct, "SumOfCategoryStruct"> {
    Field<qint64, "categoryId"> categoryId;
    Field<QString, "categoryTitle"> categoryTitle;
    Field<double, "totalAmount"> totalAmount;
    Field<QString, "categoryType"> categoryType;
    Field<QString, "categoryIcon"> categoryIcon;
    Field<QList<qint64>, "categoryIdList"> categoryIdList;  // every category row grouped under the title

    static auto fieldsOf(auto& self) {
        return std::tie(self.categoryId, self.categoryTitle, self.totalAmount, self.categoryType, self.categoryIcon,
                        self.categoryIdList);
    }
};
