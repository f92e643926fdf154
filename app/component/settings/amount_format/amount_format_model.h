#pragma once

#include "kivo/model/kivo_model.h"

// The amount format dialog's three switches, copied once from the app state when the
// dialog opens and then following the switches.
class AmountFormatModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}

    bool dotSeparator = false;
    bool currencyAfter = false;
    bool shortForm = false;
};
