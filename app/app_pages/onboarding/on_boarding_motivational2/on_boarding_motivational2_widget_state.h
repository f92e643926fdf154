#pragma once

#include <QTimer>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The motivational page before the closing steps: the growing plant stands still for
// 1.5 s after the page's first frame, then grows once. Continue leads on to the
// testimonials.
class OnBoardingMotivational2WidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool plantGrowing READ plantGrowing NOTIFY plantGrowingChanged)
public:
    static constexpr int kPlantStillMs = 1500;

    explicit OnBoardingMotivational2WidgetState(QObject* parent = nullptr);

    bool plantGrowing() const { return plantGrowing_; }
    // The page's first frame: the plant's wait begins (once).
    Q_INVOKABLE void firstFrameShown();
    Q_INVOKABLE bool submit();

signals:
    void plantGrowingChanged();

private:
    bool plantGrowing_ = false;
    QTimer plantWait_;
};
