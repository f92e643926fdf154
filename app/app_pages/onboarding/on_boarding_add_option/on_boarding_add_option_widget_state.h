#pragma once

#include <QVariantMap>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The other ways to add entries (voice, a receipt's photo). Once shown it removes the
// first-entry step's demonstration rows, so none survives the flow; Continue waits at
// most 3 s for the remote switches and goes on to the e-mail step, or to the reminder
// step when that one is switched off.
class OnBoardingAddOptionWidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoardingAddOptionWidgetState(QObject* parent = nullptr);

    // title, bubble, continue in the language.
    Q_INVOKABLE QVariantMap texts(const QString& languageCode) const;
    // After the first frame, once: the clean-up, which nothing waits for.
    Q_INVOKABLE void start();
    QCoro::Task<void> cleanUp();
    Q_INVOKABLE QCoro::QmlTask submit();

private:
    bool started_ = false;
};
