#pragma once

#include "kivo/model/kivo_model.h"

// The theme dialog's model: no fields of its own; the choice lives in the app state and
// the root application's appearance.
class DarkModeSelectionModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}
};
