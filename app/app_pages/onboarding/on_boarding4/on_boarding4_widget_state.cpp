#include "app_pages/onboarding/on_boarding4/on_boarding4_widget_state.h"

using namespace Qt::StringLiterals;

// The second answer's label has a typographic apostrophe; its stored value a plain one.
OnBoarding4WidgetState::OnBoarding4WidgetState(QObject* parent)
    : OnboardingQuestionState(
          OnboardingStep::onBoarding4, u"financialProblem"_s,
          new OnboardingChoiceList({OnboardingChoice::fixed(u"h2mz30ib"_s, u"Not knowing where my money goes"_s),
                                    OnboardingChoice::fixed(u"hs678lz7"_s, u"Spending on things I don't need"_s),
                                    OnboardingChoice::fixed(u"og3224n2"_s, u"Not able to stick to budget"_s),
                                    OnboardingChoice::fixed(u"lv39oipz"_s, u"Not able to save money"_s),
                                    OnboardingChoice::fixed(u"659dohhf"_s, u"Managing debt or loans"_s)}),
          parent) {}
