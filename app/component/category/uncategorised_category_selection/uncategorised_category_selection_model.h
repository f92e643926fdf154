#pragma once

#include <optional>

#include "backend/supabase/database/tables/category.h"
#include "kivo/model/kivo_model.h"

// The uncategorised entry's picker model: the category created from this sheet, none
// until the user creates one.
class UncategorisedCategorySelectionModel final : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override { createdCategory.reset(); }

    std::optional<CategoryRow> createdCategory;
};
