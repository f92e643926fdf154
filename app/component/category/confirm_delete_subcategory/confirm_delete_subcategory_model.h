#pragma once

#include "kivo/model/kivo_model.h"

// The subcategory delete dialog's model: it keeps nothing of its own; its state holds what it shows.
class ConfirmDeleteSubcategoryModel final : public KivoEmptyModel {};
