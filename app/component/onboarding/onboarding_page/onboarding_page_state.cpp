/*
 * Holds the route values of one onboarding page and moves on from it through the flow's table. The
 * stored parameters feed both directions: receivedAnswers copies them into the inputs for goOn,
 * and back reads showBack from them.
 */
#include "component/onboarding/onboarding_page/onboarding_page_state.h"

#include "kivo/nav/navigator_key.h"
#include "platform/analytics/log_firebase_event.h"

OnboardingPageState::OnboardingPageState(OnboardingStep step, QObject* parent) : QObject(parent), step_(step) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), onboardingStepRoute(step)}});
}

void OnboardingPageState::setParameters(const QVariantMap& parameters) {
    // Setting equal values again emits nothing, so bindings on backArrow and blocksBack are not
    // evaluated needlessly.
    if (parameters == parameters_) return;
    parameters_ = parameters;
    emit parametersChanged();
}

std::optional<QString> OnboardingPageState::received(const QString& name) const {
    const QVariant value = parameters_.value(name);
    if (!value.isValid() || value.isNull()) return std::nullopt;
    return value.toString();
}

OnboardingInputs OnboardingPageState::receivedAnswers() const {
    OnboardingInputs inputs;
    for (auto it = parameters_.cbegin(); it != parameters_.cend(); ++it) inputs.answers.insert(it.key(), received(it.key()));
    return inputs;
}

bool OnboardingPageState::goOn(const OnboardingInputs& inputs, OnboardingTrigger trigger) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return false;
    const std::optional<OnboardingNavigation> next = onboardingTransition(step_, trigger, inputs);
    // A trigger the table has no row for leaves the page where it is and gives false, the same
    // answer as a missing router.
    if (!next) return false;
    followOnboardingNavigation(*router, *next);
    return true;
}

OnboardingBack OnboardingPageState::back() const {
    // An absent showBack counts as true.
    const QVariant showBack = parameters_.value(QStringLiteral("showBack"));
    // Route values may be text: toBool takes "true" as true, and "false", "0" or an empty string
    // as false.
    return onboardingBack(step_, !showBack.isValid() || showBack.toBool());
}
