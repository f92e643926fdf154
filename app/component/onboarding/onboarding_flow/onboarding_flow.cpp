/*
 * Works out where each onboarding step leads as a plain value, then carries that value out on a
 * router. onboardingTransition turns the step, the trigger and the inputs into a route, a push or
 * a replace, the answers to hand on and the slide; onboardingBack decides separately whether a
 * step can be left backwards. Neither touches the router, which only followOnboardingNavigation
 * does. Answers travel from page to page in the query, so an answer that a row does not name is
 * not passed on by that transition.
 */
#include "component/onboarding/onboarding_flow/onboarding_flow.h"

using namespace Qt::StringLiterals;

namespace {

using How = OnboardingNavigation::How;

// The answers of `names`, in that order, taken from the inputs.
TextEntries answersNamed(const OnboardingInputs& inputs, std::initializer_list<const char*> names) {
    ParamEntries entries;
    for (const char* name : names) {
        const QString key = QString::fromLatin1(name);
        // A name missing from the map gives an empty optional, just like an answer stored as
        // absent, and withoutNulls leaves both out. Asked for marketingSource and profileName with
        // only the second present, the query holds profileName alone.
        entries.append({key, inputs.answers.value(key)});
    }
    return withoutNulls(entries);
}

OnboardingNavigation to(const QString& route, How how, TextEntries query = {}, bool slide = true) {
    return {route, how, std::move(query), slide};
}

}  // namespace

QVariantMap OnboardingNavigation::extra() const {
    if (!slide) return {};
    return {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300))}};
}

std::optional<OnboardingNavigation> onboardingTransition(OnboardingStep page, OnboardingTrigger trigger,
                                                         const OnboardingInputs& inputs) {
    using S = OnboardingStep;
    // The cases below do not look at the trigger, so Skip has to be refused here for the other
    // steps. On widgetIntro, Skip and Continue reach the same row.
    if (trigger == OnboardingTrigger::Skip && page != S::widgetIntro) return std::nullopt;
    switch (page) {
    case S::onBoarding1: {
        TextEntries query = answersNamed(inputs, {"profileName"});
        query.append({u"showBack"_s, u"true"_s});
        return to(u"OnBoarding2"_s, How::Push, query);
    }
    case S::onBoarding2:
        return to(u"OnBoarding3"_s, How::Push, answersNamed(inputs, {"marketingSource", "profileName"}));
    case S::onBoarding3:
        return to(u"OnBoarding4"_s, How::Push, answersNamed(inputs, {"marketingSource", "profileName", "userJob"}));
    case S::onBoarding4:
        return to(u"OnBoarding5"_s, How::Push,
                  answersNamed(inputs, {"marketingSource", "profileName", "userJob", "financialProblem"}));
    case S::onBoarding5:
        // The longest list of answers. The next row navigates with an empty query, so these five
        // travel no further by route.
        return to(u"OnBoarding6"_s, How::Push,
                  answersNamed(inputs, {"marketingSource", "profileName", "userJob", "financialGoal", "financialProblem"}));
    case S::onBoarding6:
        return to(u"OnBoardingMotivational1"_s, How::Replace);
    case S::motivational1:
        // The invitation page takes the invitation's id from the app state, not the route.
        if (inputs.walletInvitePending)
            return to(u"WalletInvitation"_s, How::Replace, {{u"isOnboarding"_s, u"true"_s}}, false);
        return to(u"OnboardingCreateWallet1"_s, How::Replace);
    case S::createWallet1:
        return to(u"OnboardingCreateWallet2"_s, How::Push, answersNamed(inputs, {"accountName"}));
    case S::createWallet2:
        return to(u"OnboardingCreateWallet3"_s, How::Push, answersNamed(inputs, {"accountName"}));
    case S::createWallet3:
        return to(u"OnBoardingDovraSettings1"_s, How::Replace);
    case S::dovraSettings1:
        return to(u"OnBoardingDovraSettings2"_s, How::Push);
    case S::dovraSettings2:
        return to(u"OnBoardingAddText"_s, How::Replace);
    case S::addText:
        return to(u"OnBoardingAddOption"_s, How::Push);
    case S::addOption:
        // With emailCaptureOnboarding false the emailCapture step is passed over; both ways meet
        // again at OnBoardingNotification.
        return to(inputs.emailCaptureOnboarding ? u"OnBoardingEmailCapture"_s : u"OnBoardingNotification"_s, How::Replace);
    case S::emailCapture:
        return to(u"OnBoardingNotification"_s, How::Replace);
    case S::notification:
        // Any other placement, the default "none" included, goes past the widget introduction.
        if (inputs.widgetPromoPlacement == QLatin1String("onboarding"))
            return to(u"OnboardingWidgetIntro"_s, How::Replace);
        return to(u"OnBoardingMotivational2"_s, How::Push, {}, false);
    case S::widgetIntro:
        return to(u"OnBoardingMotivational2"_s, How::Replace);
    case S::motivational2:
        return to(u"OnBoardingTestimonial"_s, How::Replace);
    case S::testimonial:
        return to(u"OnboardingCommitment"_s, How::Push, answersNamed(inputs, {"userName"}));
    case S::commitment:
        return to(u"HomePage"_s, How::Replace, {}, false);
    }
    // Each step has a case that returns, so only a value outside the enum gets here. Leaving out a
    // default label lets compilers warn when a new step has no row.
    return std::nullopt;
}

OnboardingBack onboardingBack(OnboardingStep page, bool showBack) {
    using S = OnboardingStep;
    switch (page) {
    case S::onBoarding2:
        return {showBack, showBack};
    // The steps in this group are entered by Push rows, which is what gives them a page to go back
    // to. A push alone does not decide it: addOption is pushed too and falls to the default.
    case S::onBoarding3:
    case S::onBoarding4:
    case S::onBoarding5:
    case S::onBoarding6:
    case S::createWallet2:
    case S::createWallet3:
    case S::dovraSettings2:
        return {true, true};
    default:
        return {false, false};
    }
}

void followOnboardingNavigation(AppRouter& router, const OnboardingNavigation& navigation) {
    if (navigation.how == OnboardingNavigation::How::Push)
        router.pushNamed(navigation.route, navigation.query, navigation.extra());
    else
        router.goNamed(navigation.route, navigation.query, navigation.extra());
}
