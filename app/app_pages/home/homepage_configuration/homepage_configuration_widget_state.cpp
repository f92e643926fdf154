/*
 * Backs a page of switches with FFAppState. Three values are copied in the constructor, and their
 * setters change the copy, emit and then write the app state; the budgets value has no copy and is
 * read from the app state on each call. Changes of the app state and of the language are passed on
 * as this object's own signals, which make the bindings read again.
 */
#include "app_pages/home/homepage_configuration/homepage_configuration_widget_state.h"

#include "app_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "l10n/home_cards_strings.h"
#include "platform/analytics/log_firebase_event.h"

HomepageConfigurationWidgetState::HomepageConfigurationWidgetState(QObject* parent)
    : QObject(parent),
      showLineChart_(FFAppState::instance().showLineChart()),
      showTotalBalance_(FFAppState::instance().showTotalBalance()),
      showSavings_(FFAppState::instance().showSavings()) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("HomepageConfiguration")}});
    connect(&FFAppState::instance(), &FFAppState::changed, this, &HomepageConfigurationWidgetState::switchesChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &HomepageConfigurationWidgetState::textsChanged);
}

bool HomepageConfigurationWidgetState::showBudgets() const { return FFAppState::instance().homeShowBudgets(); }
QString HomepageConfigurationWidgetState::budgetsTitle() const { return HomeCardsStrings::showBudgets(); }
QString HomepageConfigurationWidgetState::budgetsSubtitle() const { return HomeCardsStrings::showBudgetsSubtitle(); }

// The copy changes and is announced before the app state is written, so the switch already shows
// the new value whatever the write sets off.
void HomepageConfigurationWidgetState::setLineChart(bool on) {
    showLineChart_ = on;
    emit switchesChanged();
    FFAppState::instance().update([on] { FFAppState::instance().setShowLineChart(on); });
}

void HomepageConfigurationWidgetState::setTotalBalance(bool on) {
    showTotalBalance_ = on;
    emit switchesChanged();
    FFAppState::instance().update([on] { FFAppState::instance().setShowTotalBalance(on); });
}

void HomepageConfigurationWidgetState::setSavings(bool on) {
    showSavings_ = on;
    emit switchesChanged();
    FFAppState::instance().update([on] { FFAppState::instance().setShowSavings(on); });
}

// Needs no emit of its own: the getter reads the app state, whose changed signal is forwarded as
// switchesChanged.
void HomepageConfigurationWidgetState::setBudgets(bool on) {
    FFAppState::instance().update([on] { FFAppState::instance().setHomeShowBudgets(on); });
}

// Without a current router the call does nothing.
void HomepageConfigurationWidgetState::back() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
