#pragma once

#include "kivo/model/kivo_model.h"

// The spending details card's model: it keeps nothing of its own; its state holds what it shows.
class SpendingDetailsModel final : public KivoEmptyModel {};
