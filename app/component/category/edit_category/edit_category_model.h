#pragma once

#include "component/category/category_form/category_form_model.h"

// The rename-category sheet's form: its title and icon.
class EditCategoryModel final : public CategoryFormModel {};
