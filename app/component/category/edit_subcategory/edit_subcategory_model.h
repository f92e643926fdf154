#pragma once

#include "component/category/category_form/category_form_model.h"

// The rename-subcategory sheet's form: its title alone.
class EditSubcategoryModel final : public CategoryFormModel {};
