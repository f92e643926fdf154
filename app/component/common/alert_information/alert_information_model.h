#pragma once

#include "kivo/model/kivo_model.h"

// The alert card's model: it keeps nothing of its own; its state holds the two texts.
class AlertInformationModel final : public KivoEmptyModel {};
