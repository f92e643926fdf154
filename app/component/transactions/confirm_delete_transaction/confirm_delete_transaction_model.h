#pragma once

#include "kivo/model/kivo_model.h"

// The delete confirmation's model: it keeps nothing of its own.
class ConfirmDeleteTransactionModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}
};
