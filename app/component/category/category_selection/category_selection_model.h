#pragma once

#include <optional>

#include "backend/supabase/database/tables/category.h"
#include "kivo/model/kivo_model.h"

// The category picker's model: the row the last creation in the normal mode returned.
class CategorySelectionModel final : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override { createdCategory.reset(); }

    std::optional<CategoryRow> createdCategory;
};
