#pragma once

#include "kivo/model/kivo_model.h"

// The AI connection page's model: no fields of its own; the link is fixed by the build.
class AiConnectModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}
};
