#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"
#include "backend/schema/util/fallback_icon_url.h"
// A category as forms, pickers and the app state carry it.
struct CategoryDataStruct : BaseStruct<CategoryDataStruct, "CategoryDataStruct"> {
    Field<QString, "title"> title;
    Field<qint64, "id"> id;
    Field<QString, "type"> type;  // "Expense" or "Income"
    Field<QString, "iconImageUrl", &fallbackIconUrl> iconImageUrl;
    Field<QString, "titleAndId"> titleAndId;  // title + "(id:" + id + ")"
    Field<QString, "subcategoryList"> subcategoryList;

    static auto fieldsOf(auto& self) {
        return std::tie(self.title, self.id, self.type, self.iconImageUrl, self.titleAndId, self.subcategoryList);
    }
};
