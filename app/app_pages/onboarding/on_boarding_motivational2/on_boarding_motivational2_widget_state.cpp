#include "app_pages/onboarding/on_boarding_motivational2/on_boarding_motivational2_widget_state.h"

OnBoardingMotivational2WidgetState::OnBoardingMotivational2WidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::motivational2, parent) {
    // The timer belongs to the page: a page left before the wait ends never hears it.
    plantWait_.setSingleShot(true);
    plantWait_.setInterval(kPlantStillMs);
    connect(&plantWait_, &QTimer::timeout, this, [this] {
        plantGrowing_ = true;
        emit plantGrowingChanged();
    });
}

void OnBoardingMotivational2WidgetState::firstFrameShown() {
    if (plantGrowing_ || plantWait_.isActive()) return;
    plantWait_.start();
}

bool OnBoardingMotivational2WidgetState::submit() { return goOn({}); }
