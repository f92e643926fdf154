#include "app_pages/onboarding/on_boarding3/on_boarding3_widget_state.h"

using namespace Qt::StringLiterals;

OnBoarding3WidgetState::OnBoarding3WidgetState(QObject* parent)
    : OnboardingQuestionState(OnboardingStep::onBoarding3, u"userJob"_s,
                              new OnboardingChoiceList({OnboardingChoice::fixed(u"otxyj6mm"_s, u"Student"_s),
                                                        OnboardingChoice::fixed(u"3l3mgq4w"_s, u"Freelancer"_s),
                                                        OnboardingChoice::fixed(u"84bfp5vp"_s, u"Full-time employee"_s),
                                                        OnboardingChoice::fixed(u"igsn7jw4"_s, u"Business owner"_s),
                                                        OnboardingChoice::fixed(u"rqaohcmj"_s, u"Retired"_s)}),
                              parent) {}
