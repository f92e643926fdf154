#pragma once

#include "kivo/model/kivo_model.h"

// The budget delete dialog's model: it keeps nothing of its own; its state holds what it shows.
class ConfirmDeleteBudgetModel final : public KivoEmptyModel {};
