#pragma once

#include "kivo/model/kivo_model.h"

// The logo page's model: nothing beyond the common model flags.
class ImageModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}
};
