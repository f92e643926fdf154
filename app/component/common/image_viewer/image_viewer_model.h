#pragma once

#include "kivo/model/kivo_model.h"

// The picture viewer's model: it keeps nothing of its own.
class ImageViewerModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}
};
