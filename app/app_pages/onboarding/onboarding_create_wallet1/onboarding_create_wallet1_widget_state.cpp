#include "app_pages/onboarding/onboarding_create_wallet1/onboarding_create_wallet1_widget_state.h"

// "Wallet name should not be empty."
OnboardingCreateWallet1WidgetState::OnboardingCreateWallet1WidgetState(QObject* parent)
    : OnboardingTextStepState(OnboardingStep::createWallet1, QStringLiteral("accountName"), QStringLiteral("ttzri65f"),
                              parent) {}
