#pragma once

#include "kivo/model/kivo_model.h"

// The due-day picker's model: it keeps nothing of its own; its state holds what it shows.
class DueDatePickerModel final : public KivoEmptyModel {};
