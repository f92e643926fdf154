#pragma once

#include <optional>

#include "kivo/model/kivo_model.h"

// The capture set-up page's model: whether the notification access is granted, none
// until the first check answers.
class NotificationCaptureSetupModel final : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override { permissionGranted.reset(); }

    std::optional<bool> permissionGranted;
};
