#pragma once

#include "kivo/model/kivo_model.h"

// The leave-wallet dialog's model: it keeps nothing of its own; the removal dialog's
// state holds the memberships it reads.
class ConfirmLeaveWalletModel final : public KivoEmptyModel {};
