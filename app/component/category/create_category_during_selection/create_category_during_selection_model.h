#pragma once

#include "component/category/category_form/category_form_model.h"

// The form of the sheet that names a new category for its opener.
class CreateCategoryDuringSelectionModel final : public CategoryFormModel {};
