/*
 * Keeps two in-memory flags on one shared object: signing up raises both, leaving clears both, and
 * takeSignUpReport consumes its flag.
 */
#include "services/onboarding_run/onboarding_run.h"

#include <utility>

OnboardingRun& OnboardingRun::instance() {
    static OnboardingRun run;
    return run;
}

void OnboardingRun::signedUp() {
    inFlow_ = true;
    signUpUnreported_ = true;
}

void OnboardingRun::left() {
    inFlow_ = false;
    signUpUnreported_ = false;
}

bool OnboardingRun::takeSignUpReport() { return std::exchange(signUpUnreported_, false); }
