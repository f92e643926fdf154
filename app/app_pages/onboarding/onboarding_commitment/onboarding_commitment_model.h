#pragma once

#include <memory>

#include "app_pages/onboarding/onboarding_commitment/clock_animation.h"
#include "kivo/model/kivo_model.h"

// The commitment page's model: the hold's flags, the water level shown and the three
// animations (the fill, the waves' loop, the celebration after completion).
class OnboardingCommitmentModel : public KivoModel {
public:
    static constexpr int kFillMs = 2000;
    static constexpr int kWaveMs = 2400;
    static constexpr int kCelebrationMs = 1200;
    static constexpr int kRewindMs = 500;

    // A hold has begun and was not released before completion; a new press is ignored
    // while it is set, and it stays set once the fill completed.
    bool isHolding = false;
    // The finger (or Space) is on the circle.
    bool isPressed = false;
    // The fill completed.
    bool isCommitted = false;
    // The water level shown: the fill's value through an ease-in-out curve.
    double fillLevel = 0;

    std::unique_ptr<ClockAnimation> fillController;
    std::unique_ptr<ClockAnimation> waveController;
    std::unique_ptr<ClockAnimation> celebrationController;

    void initState(const ModelContext& context) override;
    void dispose() override;
};
