#pragma once

#include "kivo/model/kivo_model.h"

// The category delete dialog's model: it keeps nothing of its own; its state holds what it shows.
class ConfirmDeleteCategoryModel final : public KivoEmptyModel {};
