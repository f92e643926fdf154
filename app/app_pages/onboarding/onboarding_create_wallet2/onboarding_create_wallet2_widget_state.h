#pragma once

#include <QString>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The first wallet's currency: the one picked for it in the app state, "USD ($)" until
// the sheet picks another. Continue hands the wallet's name on; nothing is checked.
class OnboardingCreateWallet2WidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyText READ currencyText NOTIFY currencyChanged)
public:
    explicit OnboardingCreateWallet2WidgetState(QObject* parent = nullptr);

    QString currencyCode() const;
    // Code, a blank and the symbol in parentheses.
    QString currencyText() const;

    // Continue: true when the category step was opened.
    Q_INVOKABLE bool submit();

signals:
    void currencyChanged();
};
