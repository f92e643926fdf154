/*
 * Builds the instruction cards and page texts afresh from the string table whenever QML reads
 * them. Nothing is cached, so a language change only has to emit textsChanged, the notify signal
 * shared by both properties. The two controls go to the external link helper and to the router.
 */
#include "app_pages/settings/back_tap_onboarding/back_tap_onboarding_widget_state.h"

#include "component/common/external_link/open_external_link.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "l10n/back_tap_strings.h"
#include "platform/analytics/log_firebase_event.h"

using namespace Qt::StringLiterals;

BackTapOnboardingWidgetState::BackTapOnboardingWidgetState(QObject* parent) : QObject(parent) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &BackTapOnboardingWidgetState::textsChanged);
    logFirebaseEvent(u"screen_view"_s, {{u"screen_name"_s, u"BackTapOnboarding"_s}});
}

QVariantList BackTapOnboardingWidgetState::steps() const {
    // The button flag comes last and defaults to false, so a card without a button leaves it out:
    // the fourth call gives number 4 and opensShortcuts false.
    const auto step = [](int number, const QString& title, const QString& body, bool opensShortcuts = false) {
        return QVariantMap{{u"number"_s, number},
                           {u"title"_s, title},
                           {u"body"_s, body},
                           {u"opensShortcuts"_s, opensShortcuts}};
    };
    // The numbers are written by hand, so a card put in the middle means renumbering the ones
    // after it.
    return {step(1, BackTapStrings::shortcutReadyTitle(), BackTapStrings::shortcutReadyBody(), true),
            step(2, BackTapStrings::addToLibraryTitle(), BackTapStrings::addToLibraryBody()),
            step(3, BackTapStrings::turnOnTitle(), BackTapStrings::turnOnBody()),
            step(4, BackTapStrings::tryItTitle(), BackTapStrings::tryItBody())};
}

QVariantMap BackTapOnboardingWidgetState::texts() const {
    return {{u"intro"_s, BackTapStrings::intro()},
            {u"note"_s, BackTapStrings::note()},
            {u"openShortcuts"_s, BackTapStrings::openShortcuts()}};
}

void BackTapOnboardingWidgetState::openShortcuts() {
    openExternalLink(QString::fromLatin1(kShortcutsUrl), BackTapStrings::shortcutsUnavailable());
}

void BackTapOnboardingWidgetState::back() {
    // Without a current router the tap does nothing.
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
