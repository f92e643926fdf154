/*
 * Creates the three animations at rest in `initState` and frees them in `dispose`, after which the
 * pointers are null and must not be followed.
 */
#include "app_pages/onboarding/onboarding_commitment/onboarding_commitment_model.h"

void OnboardingCommitmentModel::initState(const ModelContext&) {
    fillController = std::make_unique<ClockAnimation>(kFillMs);
    waveController = std::make_unique<ClockAnimation>(kWaveMs);
    celebrationController = std::make_unique<ClockAnimation>(kCelebrationMs);
}

void OnboardingCommitmentModel::dispose() {
    fillController.reset();
    waveController.reset();
    celebrationController.reset();
}
