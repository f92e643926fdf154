/*
 * Reports how the widget promotion fares during onboarding and moves on to the next step. Creating
 * the state logs that it was shown; the user's choice then logs either the add or the skip event.
 * Adding waits for the promotion's steps to close before going on, while skipping goes on directly
 * with the Skip trigger.
 */
#include "app_pages/onboarding/onboarding_widget_intro/onboarding_widget_intro_widget_state.h"

#include <QPointer>

#include "component/home_widget/widget_promo/widget_promo_sheets.h"
#include "l10n/onboarding_widget_intro_strings.h"
#include "platform/analytics/log_firebase_event.h"

using namespace Qt::StringLiterals;

namespace {

void logPromoEvent(const QString& name) { logFirebaseEvent(name, {{u"placement"_s, u"onboarding"_s}}); }

}  // namespace

OnboardingWidgetIntroWidgetState::OnboardingWidgetIntroWidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::widgetIntro, parent) {
    logPromoEvent(u"widget_promo_shown"_s);
}

QVariantMap OnboardingWidgetIntroWidgetState::texts(const QString& languageCode) const {
    // The localizations come from the code passed in, so a QML binding that passes the current
    // language is evaluated again when it changes.
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    return {{u"add"_s, OnboardingWidgetIntroStrings::addToHomeScreen(l)},
            {u"later"_s, OnboardingWidgetIntroStrings::maybeLater(l)}};
}

QCoro::QmlTask OnboardingWidgetIntroWidgetState::addToHomeScreen(QQuickWindow* window) {
    return runAddToHomeScreen(window);
}

QCoro::Task<void> OnboardingWidgetIntroWidgetState::runAddToHomeScreen(QQuickWindow* window) {
    // Logged before the steps open, so it counts the tap and not a widget really added.
    logPromoEvent(u"widget_promo_add"_s);
    QPointer<OnboardingWidgetIntroWidgetState> self(this);
    co_await WidgetPromoSheets::promptAddWidget(window, QPointer<QObject>(this));
    // The page may have gone while the steps were open.
    if (self) self->goOn({});
}

bool OnboardingWidgetIntroWidgetState::maybeLater() {
    logPromoEvent(u"widget_promo_skip"_s);
    return goOn({}, OnboardingTrigger::Skip);
}
