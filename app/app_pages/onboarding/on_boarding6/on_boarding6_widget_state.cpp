#include "app_pages/onboarding/on_boarding6/on_boarding6_widget_state.h"

#include <QJsonObject>

#include "l10n/onboarding_strings.h"

using namespace Qt::StringLiterals;

namespace {

// The first five store their label in the language shown when tapped; "Nothing right
// now" stores one space.
OnboardingChoiceList* cutBackChoices() {
    return new OnboardingChoiceList({OnboardingChoice::labelled([] { return OnboardingStrings::coffee(); }),
                                     OnboardingChoice::labelled([] { return OnboardingStrings::diningOut(); }),
                                     OnboardingChoice::labelled([] { return OnboardingStrings::subscriptions(); }),
                                     OnboardingChoice::labelled([] { return OnboardingStrings::onlineShopping(); }),
                                     OnboardingChoice::labelled([] { return OnboardingStrings::foodDelivery(); }),
                                     OnboardingChoice::fixed(u"8j06ii5p"_s, u" "_s)},
                                    u"xqtgys59"_s, u"rb3my12t"_s, u"1z9xmf4i"_s);
}

QJsonValue orNull(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null); }

}  // namespace

OnBoarding6WidgetState::OnBoarding6WidgetState(QObject* parent)
    : OnboardingQuestionState(OnboardingStep::onBoarding6, u"reduceSpending"_s, cutBackChoices(), parent) {}

QJsonObject OnBoarding6WidgetState::profileValues() const {
    QJsonObject values;
    values.insert(u"name"_s, orNull(received(u"profileName"_s)));
    values.insert(u"marketing_source"_s, orNull(received(u"marketingSource"_s)));
    values.insert(u"financial_goal"_s, orNull(received(u"financialGoal"_s)));
    values.insert(u"reduce_spending"_s, choices()->answer());
    values.insert(u"user_job"_s, orNull(received(u"userJob"_s)));
    values.insert(u"financial_problem"_s, orNull(received(u"financialProblem"_s)));
    return values;
}
