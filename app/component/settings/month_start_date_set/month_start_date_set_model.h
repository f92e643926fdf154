#pragma once

#include "kivo/model/kivo_model.h"

// The month start dialog's model: no fields of its own, the page's values live in its state.
class MonthStartDateSetModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}
};
