/*
 * Backs the account settings page by combining a live profile stream with values read on demand
 * from the app state, the currency service and the connectivity service. Only the profile row is
 * cached here; the other getters ask their source each time, so a change reaches QML through the
 * notify signals that the constructor wires up. Most actions hand over to a dialog or sheet. The
 * coroutines that touch the page after waiting hold a QPointer to it and test it first, since the
 * page may be closed meanwhile.
 */
#include "app_pages/settings/account_settings/account_settings_widget_state.h"

#include <QPointer>
#include <QQuickWindow>

#include "app_state.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "auth/welcome/root_choices.h"
#include "component/account/log_out/log_out.h"
#include "component/assistant/assistant_dialog/assistant_dialog_presenter.h"
#include "component/common/failed_write/failed_write.h"
#include "component/export/export_sheet.h"
#include "component/import/import_sheet.h"
#include "component/financial_goal/financial_goal_widget_state.h"
#include "component/notification/set_notification/set_notification_widget_state.h"
#include "component/security/app_lock/app_lock_authentication.h"
#include "component/settings/amount_format/amount_format_widget_state.h"
#include "component/settings/dark_mode_selection/dark_mode_selection_widget_state.h"
#include "component/settings/month_start_date_set/month_start_date_set_widget_state.h"
#include "component/settings/profile_name_ask/profile_name_ask_widget_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_lock_strings.h"
#include "l10n/settings_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/text_segmentation/grapheme_clusters.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"
#include "services/currency/main_currency_service.h"

using namespace Qt::StringLiterals;

namespace {
const QString kTag = u"[AccountSettings]"_s;

// Works on grapheme clusters, so a letter followed by a combining accent stays whole: "élan" gives
// "É" however the accent is encoded. Empty text gives an empty string, which initial() uses to
// move on to its next source.
QString firstCharacterUpper(const QString& text) {
    const QStringList characters = graphemeClusters(text);
    return characters.isEmpty() ? QString() : characters.first().toUpper();
}
}  // namespace

AccountSettingsWidgetState::AccountSettingsWidgetState(QObject* parent) : QObject(parent) {
    ConnectivityService& connectivity = ConnectivityService::instance();
    connect(&connectivity, &ConnectivityService::hasNetworkInterfaceChanged, this,
            &AccountSettingsWidgetState::onlineChanged);
    // Any app state change re-announces the values, so switches altered elsewhere in the app are
    // read again here.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &AccountSettingsWidgetState::valuesChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit textsChanged();
        emit profileChanged();
        emit valuesChanged();
    });
    watchProfile();
    logFirebaseEvent(u"screen_view"_s, {{u"screen_name"_s, u"AccountSettings"_s}});
}

AccountSettingsWidgetState::~AccountSettingsWidgetState() = default;

// Runs at construction and again after the name dialog; assigning the member drops the earlier
// subscription in favour of the new one.
void AccountSettingsWidgetState::watchProfile() {
    // Replaced, never merged: the new stream's first value is the row as it is now.
    profileSubscription_ =
        RepositoryRegistry::instance().profile().watchCurrent(signedInUserId()).listen(
            [this](const std::optional<ProfileRow>& row) {
                profile_ = row;
                // An empty row counts as known as well: loading ends and nameMissing() becomes
                // true, which differs from no value having arrived yet.
                profileKnown_ = true;
                emit profileChanged();
            },
            [](std::exception_ptr error) {
                // An exception_ptr can't be inspected directly, so it is rethrown to reach its
                // message. The last row received stays on the card.
                try {
                    if (error) std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    logLine(kTag, u"profile stream failed: "_s + QString::fromUtf8(e.what()));
                }
            });
}

// No profile, a null name and a name of blanks all come out as an empty string, the one form
// nameMissing(), cardTitle() and initial() test for.
QString AccountSettingsWidgetState::name() const {
    return profile_ ? profile_->name().value_or(QString()).trimmed() : QString();
}

QString AccountSettingsWidgetState::cardTitle() const {
    const QString shown = name();
    if (shown.isEmpty()) return LocalizationsScope::instance().getText(u"fpehypyx"_s);  // Name
    // Cut by user-perceived characters, so an emoji or an accent is never split.
    const QStringList characters = graphemeClusters(shown);
    // With the limit of 24, a name of 24 characters is shown whole, while one of 25 becomes its
    // first 24 followed by the ellipsis.
    if (characters.size() <= kNameShownChars) return shown;
    return characters.mid(0, kNameShownChars).join(QString()) + u"…"_s;
}

// Tries the name, then the email, then "?". A name of blanks with an email starting with "k" gives
// "K".
QString AccountSettingsWidgetState::initial() const {
    QString letter = firstCharacterUpper(name());
    if (letter.isEmpty()) letter = firstCharacterUpper(email());
    return letter.isEmpty() ? u"?"_s : letter;
}

QString AccountSettingsWidgetState::email() const { return currentUserEmail(); }

bool AccountSettingsWidgetState::online() const { return ConnectivityService::instance().hasNetworkInterface(); }

// Two different gaps: no main currency at all reads as "not set", while a main currency with an
// empty code reads as USD.
QString AccountSettingsWidgetState::mainCurrencyText() const {
    const std::optional<CurrencyDataStruct>& main = MainCurrencyService::instance().main();
    if (!main) return SettingsStrings::notSet();
    return main->code().isEmpty() ? u"USD"_s : main->code();
}

bool AccountSettingsWidgetState::manualTransactionMode() const {
    return FFAppState::instance().manualTransactionMode();
}

bool AccountSettingsWidgetState::appLockEnabled() const { return FFAppState::instance().appLockEnabled(); }

// The map is built anew on each read in the current language, so QML gets new labels once
// textsChanged makes it read again. Its keys are the names QML looks up.
QVariantMap AccountSettingsWidgetState::texts() const {
    return {{u"personalization"_s, SettingsStrings::personalization()},
            {u"display"_s, SettingsStrings::display()},
            {u"preferences"_s, SettingsStrings::preferences()},
            {u"mainCurrency"_s, SettingsStrings::mainCurrency()},
            {u"manualTransactionMode"_s, SettingsStrings::manualTransactionMode()},
            {u"enableManualEntry"_s, SettingsStrings::enableManualEntry()},
            {u"manualEntryHint"_s, SettingsStrings::manualEntryHint()},
            {u"security"_s, SettingsStrings::security()},
            {u"data"_s, SettingsStrings::data()},
            {u"account"_s, SettingsStrings::account()},
            {u"appLock"_s, AppLockStrings::appLock()},
            {u"requireUnlock"_s, AppLockStrings::requireUnlock()},
            {u"appLockHint"_s, AppLockStrings::switchHint()}};
}

void AccountSettingsWidgetState::firstFrameShown() {
    if (missingNameChecked_) return;
    // Set before the task starts, so a second call while the query is still running can't open a
    // second dialog.
    missingNameChecked_ = true;
    startTask(checkMissingName(), kTag);
}

QCoro::Task<void> AccountSettingsWidgetState::checkMissingName() {
    QPointer<AccountSettingsWidgetState> self(this);
    QList<ProfileWithDovraPersonalityRow> rows;
    try {
        // Queried separately from the stream, whose first value may not have arrived yet; an empty
        // profile_ would then look like a missing name.
        rows = co_await RepositoryRegistry::instance().profile().queryWithPersonality(signedInUserId());
    } catch (const std::exception& e) {
        logLine(kTag, u"profile fetch failed (offline?): "_s + QString::fromUtf8(e.what()));
        // A failed read says nothing about the name, so the user isn't held in a dialog that can't
        // be dismissed.
        co_return;
    }
    if (!self) co_return;
    // A missing row is treated like a blank name, and both lead to the dialog.
    if (!rows.isEmpty() && !rows.first().name().value_or(QString()).trimmed().isEmpty()) co_return;
    co_await afterNameDialog(false);
}

QCoro::Task<void> AccountSettingsWidgetState::afterNameDialog(bool dismissible) {
    QPointer<AccountSettingsWidgetState> self(this);
    co_await showProfileNameDialog(dismissible);
    if (self) watchProfile();
}

void AccountSettingsWidgetState::back() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

// Without a name yet the user must give one: the dialog is not dismissed.
QCoro::QmlTask AccountSettingsWidgetState::openNameDialog() { return afterNameDialog(!nameMissing()); }

QCoro::QmlTask AccountSettingsWidgetState::openPersonality() {
    return AssistantDialogPresenter::instance().openPersonalitySelection();
}

QCoro::QmlTask AccountSettingsWidgetState::openReplyLanguage() {
    return AssistantDialogPresenter::instance().openReplyLanguage();
}

QCoro::QmlTask AccountSettingsWidgetState::openFinancialGoal() { return showFinancialGoalEditor(); }

QCoro::QmlTask AccountSettingsWidgetState::openTheme() { return showThemeSelectionDialog(); }

void AccountSettingsWidgetState::openHomepageConfiguration() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(u"HomepageConfiguration"_s);
}

QCoro::QmlTask AccountSettingsWidgetState::openAmountFormat() { return showAmountFormatDialog(); }

QCoro::QmlTask AccountSettingsWidgetState::openMonthStart() { return showMonthStartDialog(); }

QCoro::QmlTask AccountSettingsWidgetState::openReminder() { return showSetNotificationSheet(); }

QCoro::QmlTask AccountSettingsWidgetState::openExport(QQuickWindow* window) { return showExportSheet(window); }

QCoro::QmlTask AccountSettingsWidgetState::openImport(QQuickWindow* window) { return showImportSheet(window); }

void AccountSettingsWidgetState::chooseLanguage(const QString& languageCode) {
    if (languageCode.isEmpty()) return;
    // Does nothing while no language handler is set.
    if (const auto& setLanguage = RootChoices::instance().setLanguage) setLanguage(languageCode);
}

// Unlike mainCurrencyText(), this falls back to the app state's currency when no main currency is
// set. With EUR there, the page reads "not set" while the sheet opens on EUR. An empty code from
// either source becomes USD.
QString AccountSettingsWidgetState::currencySheetCode() const {
    const std::optional<CurrencyDataStruct>& main = MainCurrencyService::instance().main();
    const QString code = main ? main->code() : FFAppState::instance().currency().code();
    return code.isEmpty() ? u"USD"_s : code;
}

// Takes its strings by value: the coroutine may still be waiting after the caller's references
// have ended, so it needs its own copies.
QCoro::Task<void> AccountSettingsWidgetState::currencyPicked(QString code, QString symbol) {
    QPointer<AccountSettingsWidgetState> self(this);
    CurrencyDataStruct picked;
    picked.code = code.toUpper();
    picked.symbol = symbol;
    try {
        co_await MainCurrencyService::instance().setMain(picked);
    } catch (const std::exception& e) {
        reportFailedWrite(kTag, u"main currency"_s, e);
    }
    // Announced after a failed write too, so the page shows the currency actually in force, not
    // the one picked.
    if (self) emit valuesChanged();
}

void AccountSettingsWidgetState::setManualTransactionMode(bool on) {
    FFAppState::instance().setManualTransactionMode(on);
    emit valuesChanged();
}

// Turning on passes two gates, availability and then authentication, and the stored flag changes
// only after both.
QCoro::Task<void> AccountSettingsWidgetState::setAppLock(bool on) {
    QPointer<AccountSettingsWidgetState> self(this);
    if (on) {
        if (!co_await appLockAvailable()) {
            // A lock that could not be opened again would shut the user out.
            showAppSnackBar(AppLockStrings::unavailable());
            // The flag is unchanged, but the signal makes QML read it again, so a switch bound to
            // it can return to off.
            if (self) emit valuesChanged();
            co_return;
        }
        const bool passed = co_await authenticateForAppLock(AppLockStrings::turnOnReason());
        // If the page closes during the check, the lock stays off even when the check passed.
        if (!self) co_return;
        if (passed) FFAppState::instance().setAppLockEnabled(true);
    } else {
        FFAppState::instance().setAppLockEnabled(false);
    }
    // Reached after a failed check as well, where the flag is still off and the switch has to
    // follow it.
    emit valuesChanged();
}

QCoro::Task<void> AccountSettingsWidgetState::logOut() {
    QPointer<AccountSettingsWidgetState> self(this);
    co_await logOutOfAccount(this);
}
