#pragma once

#include "kivo/model/kivo_model.h"

// The wallet delete dialog's model: it keeps nothing of its own; its state holds what it shows.
class ConfirmDeleteWalletModel final : public KivoEmptyModel {};
