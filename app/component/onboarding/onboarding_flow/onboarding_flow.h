#pragma once

#include <QString>
#include <optional>

#include "component/onboarding/onboarding_progress_bar/onboarding_step.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"

// Where each onboarding page goes and whether it can be left backwards: the flow's one
// table, so no page names its next route itself.

// What starts a transition: the page's main action (its Continue, whatever its label;
// the wallet made; the hold completed), or the widget introduction's skip.
enum class OnboardingTrigger { Continue, Skip };

// What a transition depends on beyond its page.
struct OnboardingInputs {
    // The answers the page received plus its own, by parameter name; none for an
    // absent one. A transition passes on only the names its row lists.
    QMap<QString, std::optional<QString>> answers;
    bool walletInvitePending = false;
    bool emailCaptureOnboarding = true;
    QString widgetPromoPlacement = QStringLiteral("none");
};

struct OnboardingNavigation {
    enum class How { Push, Replace };

    QString route;
    How how = How::Push;
    TextEntries query;  // absent answers are left out
    bool slide = true;  // false: the app's default transition

    // The transition that travels in the navigation's extra map: a slide in from the
    // right over 300 ms, or none for the default.
    QVariantMap extra() const;
};

// The transition from the page on the trigger, or none when the page has none for it.
std::optional<OnboardingNavigation> onboardingTransition(OnboardingStep page, OnboardingTrigger trigger,
                                                         const OnboardingInputs& inputs);

// Whether the page shows a back arrow and lets Escape, the Back key, the mouse's back
// button and the system gesture leave it. showBack counts only on OnBoarding2.
struct OnboardingBack {
    bool arrow = false;
    bool gesture = false;
};
OnboardingBack onboardingBack(OnboardingStep page, bool showBack = true);

// Opens the navigation on the router.
void followOnboardingNavigation(AppRouter& router, const OnboardingNavigation& navigation);
