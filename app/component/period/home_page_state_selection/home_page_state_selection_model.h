#pragma once

#include "kivo/model/kivo_model.h"

// The home period chooser's model: it keeps nothing of its own; its state holds what it shows.
class HomePageStateSelectionModel final : public KivoEmptyModel {};
