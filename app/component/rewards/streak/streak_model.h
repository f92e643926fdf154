#pragma once

#include "kivo/model/kivo_model.h"

// The streak sheet's model: it keeps nothing of its own; its state holds what it shows.
class StreakModel final : public KivoEmptyModel {};
