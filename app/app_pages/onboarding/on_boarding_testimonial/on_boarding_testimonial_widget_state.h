#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The testimonials before the commitment step. While it is shown the page reads the
// user's name from the profile, only to hand it to the commitment step's pledge; a
// press before the read has returned (or after it failed) hands on no name.
class OnBoardingTestimonialWidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool nameKnown READ nameKnown NOTIFY nameKnownChanged)
public:
    explicit OnBoardingTestimonialWidgetState(QObject* parent = nullptr);

    bool nameKnown() const { return profileName_.has_value(); }
    Q_INVOKABLE void start();
    Q_INVOKABLE bool submit();

signals:
    void nameKnownChanged();

private:
    QCoro::Task<void> queryProfileName();

    bool started_ = false;
    std::optional<QString> profileName_;
};
