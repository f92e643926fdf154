/*
 * Wraps a single icon address, whose default comes from fallbackIconUrl, the same function
 * CategoryDataStruct uses for its icon.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"
#include "backend/schema/util/fallback_icon_url.h"
// The icon chosen for a category.
struct SelectedIconStruct : BaseStruct<SelectedIconStruct, "SelectedIconStruct"> {
    Field<QString, "iconUrl", &fallbackIconUrl> iconUrl;

    static auto fieldsOf(auto& self) { return std::tie(self.iconUrl); }
};
