#pragma once

#include "kivo/model/kivo_model.h"

// The member removal dialog's model: it keeps nothing of its own; its state holds what it shows.
class ConfirmRemoveMemberModel final : public KivoEmptyModel {};
