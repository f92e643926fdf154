#include "app_pages/onboarding/on_boarding2/on_boarding2_widget_state.h"

#include <QTimer>

#include "platform/analytics/log_firebase_event.h"
#include "services/onboarding_run/onboarding_run.h"

using namespace Qt::StringLiterals;

namespace {

// Stored values are fixed English whatever the language shown.
OnboardingChoiceList* sourceChoices() {
    return new OnboardingChoiceList({OnboardingChoice::fixed(u"9mr3awtk"_s, u"App Store"_s),
                                     OnboardingChoice::fixed(u"t628n7uz"_s, u"Facebook"_s),
                                     OnboardingChoice::fixed(u"07fscre5"_s, u"Instagram"_s),
                                     OnboardingChoice::fixed(u"vhh4xqcb"_s, u"Tiktok"_s),
                                     OnboardingChoice::fixed(u"g51oy5k2"_s, u"Youtube"_s),
                                     OnboardingChoice::fixed(u"jg0h1g4p"_s, u"Search Engine"_s),
                                     OnboardingChoice::fixed(u"5k3jnwtl"_s, u"Invited by friend"_s),
                                     OnboardingChoice::fixed(u"9iyrq4dh"_s, u"Word of mouth"_s)},
                                    u"0jtp1ce5"_s, u"4u5rzyem"_s, u"hzqiu404"_s);
}

}  // namespace

OnBoarding2WidgetState::OnBoarding2WidgetState(QObject* parent)
    : OnboardingQuestionState(OnboardingStep::onBoarding2, u"marketingSource"_s, sourceChoices(), parent) {
    // Only the sign-up itself is reported: not a return to the flow by the home page.
    QTimer::singleShot(0, this, [] {
        if (OnboardingRun::instance().takeSignUpReport()) logFirebaseEvent(u"new_sign_up"_s);
    });
}
