/*
 * Holds the edits to one wallet, checks them and writes them through the wallet repository.
 * setWallet has to come before pageShown, which copies the row's amounts, due day and currency
 * into the editable state. The currency being edited lives in FFAppState's temporary currency,
 * shared with the picker sheet, while the other edits stay in members. runSave validates, confirms
 * a currency change, updates the row, brings the app state into line and then emits saved and
 * leaves the page.
 */
#include "app_pages/wallet/wallet_details_edit/wallet_details_edit_widget_state.h"

#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <cmath>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/wallet/due_date_picker/ordinal_day_of_month.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/wallet_settings_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[WalletDetails]");
// Serves both as the highest day accepted and as the value shown as "Last day".
constexpr int kLastDay = 31;

QString amountText(double value) { return formatNumber(value, FormatType::decimal, DecimalType::automatic); }

QString catalogue(const char* key) { return LocalizationsScope::instance().getText(QString::fromLatin1(key)); }

}  // namespace

WalletDetailsEditWidgetState::WalletDetailsEditWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("WalletDetailsEdit")}});
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit textsChanged();
        emit formChanged();
    });
    // A currency picked in the sheet shows at once.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &WalletDetailsEditWidgetState::currencyChanged);
}

// Takes just the name into the form; the other editable values wait for pageShown. The error flags
// aren't reset here.
void WalletDetailsEditWidgetState::setWallet(const QVariantMap& row) {
    row_ = WalletViewWithMembersRow(QJsonObject::fromVariantMap(row));
    name_ = row_.name().value_or(QString());
    emit walletChanged();
    emit formChanged();
}

bool WalletDetailsEditWidgetState::isOwner() const {
    const QString uid = signedInUserId();
    // The empty check matters because a missing owner also reads as an empty string: without it, a
    // signed-out user would count as the owner of such a row.
    return !uid.isEmpty() && row_.userId().value_or(QString()) == uid;
}

// These three texts come from the loaded row, not from the edited values, so typing doesn't change
// them.
QString WalletDetailsEditWidgetState::initialBalanceText() const { return amountText(row_.initialBalance().value_or(0)); }
QString WalletDetailsEditWidgetState::creditLimitText() const { return amountText(row_.creditLimit().value_or(0)); }
QString WalletDetailsEditWidgetState::amountOwedText() const {
    // A card's debt is kept as a negative balance: -250 is shown as 250, and setAmountOwedInput
    // turns 250 back into -250.
    return amountText(std::abs(row_.initialBalance().value_or(0)));
}

void WalletDetailsEditWidgetState::setName(const QString& name) {
    // Setting the same name for the first time still goes through, because it has to mark the
    // field as touched.
    if (name_ == name && nameTouched_) return;
    name_ = name;
    nameTouched_ = true;
    emit formChanged();
}

QString WalletDetailsEditWidgetState::nameError() const {
    // An empty name isn't reported until the user has edited the field or tried to save.
    if (!nameTouched_ && !saveTried_) return {};
    return name_.isEmpty() ? catalogue("zv5miftm") : QString();  // "Wallet name should not be empty."
}

QString WalletDetailsEditWidgetState::creditLimitError() const {
    // Wallets of other types never fail this check, and a card shows no error before the first
    // save attempt. After that a limit of 0 is refused.
    if (!saveTried_ || !isCredit()) return {};
    return creditLimit_ > 0 ? QString() : AppStrings::enterCreditLimit();
}

QString WalletDetailsEditWidgetState::dueDayText() const {
    if (!dueDay_) return catalogue("due_date_not_set");        // "Not set"
    if (*dueDay_ == kLastDay) return catalogue("due_date_last_day");  // "Last day"
    return ordinalDayOfMonth(*dueDay_);
}

QString WalletDetailsEditWidgetState::currencyCode() const {
    const QString code = FFAppState::instance().tempSelectedCurrency().code();
    return code.isEmpty() ? QStringLiteral("USD") : code;
}

QString WalletDetailsEditWidgetState::currencyText() const {
    const QString symbol = FFAppState::instance().tempSelectedCurrency().symbol();
    // Code and symbol fall back separately, so with nothing picked the text is "USD ($)".
    return currencyCode() + QStringLiteral(" (") + (symbol.isEmpty() ? QStringLiteral("$") : symbol) + u')';
}

QVariantMap WalletDetailsEditWidgetState::texts() const {
    // Cuts a dash and the spaces around it from the end of the label, so "Currency - " becomes
    // "Currency". A dash inside the text stays.
    static const QRegularExpression trailingDash(QStringLiteral("\\s*-\\s*$"));
    return {{QStringLiteral("initialAmountOwed"), WalletSettingsStrings::initialAmountOwed()},
            {QStringLiteral("currencyLabel"), catalogue("42lglqqh").remove(trailingDash)}};  // "Currency - "
}

void WalletDetailsEditWidgetState::pageShown() {
    initialBalance_ = row_.initialBalance().value_or(0);
    creditLimit_ = row_.creditLimit().value_or(0);
    // A stored day wins. A credit card without one starts at 31, while another wallet type keeps
    // no day and is saved with null.
    if (row_.dueDate()) dueDay_ = int(*row_.dueDate());
    else if (isCredit()) dueDay_ = kLastDay;
    emit formChanged();
    // Overwrites whatever an earlier page left in the shared temporary currency; otherwise a save
    // could write that currency to this wallet.
    FFAppState::instance().updateTempSelectedCurrencyStruct([this](CurrencyDataStruct& c) {
        c.code = row_.currencyCode().value_or(QString());
        c.symbol = row_.currencySymbol().value_or(QString());
    });
    emit currencyChanged();
}

// Sends no formChanged, unlike the credit limit setter, whose value feeds creditLimitError.
void WalletDetailsEditWidgetState::setInitialBalanceInput(const QString& plain) { initialBalance_ = parseFormattedAmount(plain); }

void WalletDetailsEditWidgetState::setCreditLimitInput(const QString& plain) {
    creditLimit_ = parseFormattedAmount(plain);
    emit formChanged();
}

void WalletDetailsEditWidgetState::setAmountOwedInput(const QString& plain) { initialBalance_ = -parseFormattedAmount(plain); }

void WalletDetailsEditWidgetState::setDueDay(int day) {
    // Days such as 0 or 32 are ignored and the earlier choice stays.
    if (day < 1 || day > kLastDay) return;
    dueDay_ = day;
    emit formChanged();
}

void WalletDetailsEditWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

QCoro::QmlTask WalletDetailsEditWidgetState::save() { return runSave(); }

QCoro::Task<bool> WalletDetailsEditWidgetState::runSave() {
    if (saving_ || !ensureOnline()) co_return false;
    // Has to be set before the checks below: until then creditLimitError returns nothing, and so
    // does nameError for an untouched name.
    saveTried_ = true;
    emit formChanged();
    if (!nameError().isEmpty() || !creditLimitError().isEmpty()) co_return false;
    const std::optional<qint64> walletId = row_.id();
    if (!walletId) co_return false;
    QPointer<WalletDetailsEditWidgetState> self(this);
    // Code and symbol are copied before the dialog opens, so the currency the user confirms is the
    // one written, even if the temporary currency changes meanwhile.
    const QString code = currencyCode();
    const QString symbol = FFAppState::instance().tempSelectedCurrency().symbol().isEmpty()
                               ? QStringLiteral("$")
                               : FFAppState::instance().tempSelectedCurrency().symbol();
    // The await is evaluated first and self after it, so a page closed during the dialog stops
    // here before its members are read.
    if (!co_await confirmCurrencyChange(code) || !self) co_return false;

    QJsonObject data;
    data.insert(QStringLiteral("currency_code"), code);
    data.insert(QStringLiteral("currency_symbol"), symbol);
    data.insert(QStringLiteral("initial_balance"), initialBalance_);
    data.insert(QStringLiteral("credit_limit"), creditLimit_);
    data.insert(QStringLiteral("due_date"), dueDay_ ? QJsonValue(*dueDay_) : QJsonValue());
    data.insert(QStringLiteral("name"), name_);
    setSaving(true);
    try {
        co_await RepositoryRegistry::instance().wallet().update(*walletId, data);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("wallet not saved: ") + QString::fromUtf8(e.what()));
        if (self) {
            setSaving(false);
            showAppSnackBar(WalletSettingsStrings::saveFailed());
        }
        co_return false;
    }
    FFAppState& state = FFAppState::instance();
    CurrencyDataStruct currency;
    currency.code = code;
    currency.symbol = symbol;
    // The page edits the current wallet: its record and the app's currency follow.
    if (state.currentWalletId() == *walletId) {
        state.setCurrency(currency);
        const QString name = name_;
        state.updateCurrentWalletStruct([&](CurrentWalletStruct& w) {
            w.name = name;
            w.currency = currency;
        });
    }
    // Runs only after a successful update; a failed one returns earlier and keeps the picked
    // currency for another try.
    state.updateTempSelectedCurrencyStruct([](CurrencyDataStruct& c) {
        c.code = QStringLiteral("USD");
        c.symbol = QStringLiteral("$");
    });
    // The row is already written, so the result is true even when the page has gone; just the
    // page's own steps are skipped.
    if (!self) co_return true;
    setSaving(false);
    // Emitted before the pop, so the opener hears of the save while this page still exists.
    emit saved(WalletDetailsEditResult{});
    goBack();
    co_return true;
}

// The code is taken by value so that the coroutine holds its own copy while the dialog is open.
QCoro::Task<bool> WalletDetailsEditWidgetState::confirmCurrencyChange(QString code) {
    const QString stored = row_.currencyCode().value_or(QStringLiteral("USD")).toUpper();
    // Case is ignored: a stored "usd" against a picked "USD" asks nothing. A row without a
    // currency counts as USD, so picking "EUR" for it does ask.
    if (stored.isEmpty() || stored == code.toUpper()) co_return true;
    ConfirmDialogOptions options;
    options.message = WalletSettingsStrings::currencyChangeMessage(stored, code.toUpper());
    co_return co_await showAppConfirmDialog(WalletSettingsStrings::currencyChangeConfirm(),
                                            WalletSettingsStrings::currencyChangeTitle(), options);
}

void WalletDetailsEditWidgetState::setSaving(bool saving) {
    if (saving_ == saving) return;
    saving_ = saving;
    emit savingChanged();
}
