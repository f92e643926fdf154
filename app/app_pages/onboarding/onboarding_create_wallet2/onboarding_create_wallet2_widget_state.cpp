#include "app_pages/onboarding/onboarding_create_wallet2/onboarding_create_wallet2_widget_state.h"

#include "app_state.h"

OnboardingCreateWallet2WidgetState::OnboardingCreateWallet2WidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::createWallet2, parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &OnboardingCreateWallet2WidgetState::currencyChanged);
}

QString OnboardingCreateWallet2WidgetState::currencyCode() const {
    const QString code = FFAppState::instance().tempSelectedCurrency().code();
    return code.isEmpty() ? QStringLiteral("USD") : code;
}

QString OnboardingCreateWallet2WidgetState::currencyText() const {
    const QString symbol = FFAppState::instance().tempSelectedCurrency().symbol();
    return currencyCode() + QStringLiteral(" (") + (symbol.isEmpty() ? QStringLiteral("$") : symbol) + u')';
}

bool OnboardingCreateWallet2WidgetState::submit() { return goOn(receivedAnswers()); }
