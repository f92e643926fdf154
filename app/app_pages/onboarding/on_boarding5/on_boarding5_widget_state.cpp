#include "app_pages/onboarding/on_boarding5/on_boarding5_widget_state.h"

using namespace Qt::StringLiterals;

OnBoarding5WidgetState::OnBoarding5WidgetState(QObject* parent)
    : OnboardingQuestionState(OnboardingStep::onBoarding5, u"financialGoal"_s,
                              new OnboardingChoiceList({OnboardingChoice::fixed(u"1dabpjeh"_s, u"Save more"_s),
                                                        OnboardingChoice::fixed(u"w4l9gknc"_s, u"Pay off debt"_s),
                                                        OnboardingChoice::fixed(u"06102yv4"_s, u"Track spending better"_s),
                                                        OnboardingChoice::fixed(u"jye4uge1"_s, u"Stick to a budget"_s),
                                                        OnboardingChoice::fixed(u"b3br7i1n"_s, u"Just exploring"_s)},
                                                       u"3xb27abj"_s, u"1lkc8xz1"_s, u"h02pxws7"_s),
                              parent) {}
