#pragma once

#include <QQuickWindow>
#include <QVariantMap>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The home-screen widget's introduction, a step only when the remote configuration
// places the widget promotion in onboarding. "Add to Home Screen" shows the add-widget
// steps and moves on once they are closed (only while the page is still there);
// "Maybe later" moves on at once. Both lead to the second motivational page.
class OnboardingWidgetIntroWidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnboardingWidgetIntroWidgetState(QObject* parent = nullptr);

    // add, later: the buttons' texts.
    Q_INVOKABLE QVariantMap texts(const QString& languageCode) const;
    // The steps open over `window`, the page's.
    Q_INVOKABLE QCoro::QmlTask addToHomeScreen(QQuickWindow* window);
    Q_INVOKABLE bool maybeLater();

private:
    QCoro::Task<void> runAddToHomeScreen(QQuickWindow* window);
};
