#pragma once

#include "kivo/model/kivo_model.h"

// The deletion sheet's model. Its form has no fields, so it holds nothing and its
// validation always passes.
class RemoveAccountModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}
};
