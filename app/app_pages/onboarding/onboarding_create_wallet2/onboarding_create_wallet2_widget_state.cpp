/*
 * Shows the currency picked for the first wallet, as a code and as a text such as "USD ($)", and
 * hands the answers of the earlier steps on. Nothing is cached: both texts are read from the app
 * state, whose change signal makes QML ask again.
 */
#include "app_pages/onboarding/onboarding_create_wallet2/onboarding_create_wallet2_widget_state.h"

#include "app_state.h"
#include "services/wallet_creation/wallet_creation.h"

OnboardingCreateWallet2WidgetState::OnboardingCreateWallet2WidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::createWallet2, parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &OnboardingCreateWallet2WidgetState::currencyChanged);
}

QString OnboardingCreateWallet2WidgetState::currencyCode() const { return pickedWalletCurrency().code(); }

QString OnboardingCreateWallet2WidgetState::currencyText() const {
    const CurrencyDataStruct currency = pickedWalletCurrency();
    return currency.code() + QStringLiteral(" (") + currency.symbol() + u')';
}

bool OnboardingCreateWallet2WidgetState::submit() { return goOn(receivedAnswers()); }
