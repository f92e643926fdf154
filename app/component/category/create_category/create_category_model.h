#pragma once

#include "component/category/category_form/category_form_model.h"

// The create-category sheet's form.
class CreateCategoryModel final : public CategoryFormModel {};
