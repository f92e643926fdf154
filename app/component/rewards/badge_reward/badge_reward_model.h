#pragma once

#include "kivo/model/kivo_model.h"

// The badge dialog's editable state: whether the confetti plays (from two seconds in).
class BadgeRewardModel : public KivoModel {
public:
    bool showConfetti = false;

    void initState(const ModelContext&) override {}
    void dispose() override {}
};
