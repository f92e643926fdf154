#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"
#include "backend/schema/structs/category_data_struct.h"
// A subcategory with the amount summed for it.
struct SubcategoryDataStruct : BaseStruct<SubcategoryDataStruct, "SubcategoryDataStruct"> {
    Field<QString, "title"> title;
    Field<qint64, "id"> id;
    Field<QString, "titleAndId"> titleAndId;
    Field<double, "sum"> sum;
    Field<CategoryDataStruct, "parentCategory"> parentCategory;
    Field<QList<qint64>, "idList"> idList;  // every subcategory row grouped under this entry

    static auto fieldsOf(auto& self) {
        return std::tie(self.title, self.id, self.titleAndId, self.sum, self.parentCategory, self.idList);
    }
};
