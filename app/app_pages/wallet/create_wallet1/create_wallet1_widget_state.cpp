/*
 * Collects a new wallet's name, type, balance, credit limit and due date, and hands them to the
 * CreateWallet2 page as route parameters; nothing is stored from here. The setters write into the
 * model and refresh the stored error texts, chooseType clears what does not carry over between
 * cash and credit, and submit repeats the checks before navigating. The currency is not among
 * those parameters: it is read from the app state, whose changes are passed on as currencyChanged.
 */
#include "app_pages/wallet/create_wallet1/create_wallet1_widget_state.h"

#include "app_state.h"
#include "component/wallet/due_date_picker/due_date_picker_widget_state.h"
#include "component/wallet/due_date_picker/ordinal_day_of_month.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "l10n/app_strings.h"
#include "platform/analytics/log_firebase_event.h"

namespace {

std::optional<QString> optionalText(const QVariantMap& map, const char* key) {
    const QVariant v = map.value(QLatin1String(key));
    // Absent and null both become nullopt, while an empty text stays an empty text.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

}  // namespace

CreateWallet1WidgetState::CreateWallet1WidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("CreateWallet1")}});
    connect(&FFAppState::instance(), &FFAppState::changed, this, &CreateWallet1WidgetState::currencyChanged);
    // Error texts are stored already translated, so a language change has to run the checks again.
    // Only edited fields are checked, which keeps errors off fields the user has not touched.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        if (nameEdited_) nameError_ = _textControllerValidator(name_);
        if (creditLimitEdited_) creditLimitError_ = creditLimitCheck();
        emit nameChanged();
        emit amountsChanged();
        emit dueDateChanged();
    });
}

void CreateWallet1WidgetState::setParameters(const QVariantMap& parameters) {
    parameters_ = parameters;
    emit parametersChanged();
}

bool CreateWallet1WidgetState::isLinkingBank() const { return parameters_.value(QStringLiteral("isLinkingBank")).toBool(); }

void CreateWallet1WidgetState::setName(const QString& name) {
    // nameEdited_ is part of the test so that the first call is checked even when its text equals
    // the current name.
    if (name == name_ && nameEdited_) return;
    name_ = name;
    nameEdited_ = true;
    nameError_ = _textControllerValidator(name_);
    emit nameChanged();
}

QString CreateWallet1WidgetState::dueDateText() const {
    const FFLocalizations& l = FFLocalizations::of();
    if (!_model->dueDate) return l.getText(QStringLiteral("due_date_not_set"));  // "Not set"
    // Must come before the ordinal, or the last-day value would read as an ordinary day of the
    // month.
    if (*_model->dueDate == DueDatePickerWidgetState::kLastDay) return l.getText(QStringLiteral("due_date_last_day"));  // "Last day"
    return ordinalDayOfMonth(*_model->dueDate);
}

void CreateWallet1WidgetState::setInviteOthers(bool on) {
    if (on == _model->inviteOthers) return;
    _model->inviteOthers = on;
    emit inviteOthersChanged();
}

QString CreateWallet1WidgetState::currencyCode() const {
    const CurrencyDataStruct& c = FFAppState::instance().tempSelectedCurrency();
    // Code and symbol fall back separately; with neither chosen, currencyText gives "USD ($)".
    return c.code().isEmpty() ? QStringLiteral("USD") : c.code();
}

QString CreateWallet1WidgetState::currencyText() const {
    const CurrencyDataStruct& c = FFAppState::instance().tempSelectedCurrency();
    const QString symbol = c.symbol().isEmpty() ? QStringLiteral("$") : c.symbol();
    return currencyCode() + QStringLiteral(" (") + symbol + QLatin1Char(')');
}

QString CreateWallet1WidgetState::_textControllerValidator(const QString& text) {
    // "Wallet name should not be empty."; a name of blanks passes.
    if (text.isEmpty()) return FFLocalizations::of().getText(QStringLiteral("uz5f9rjo"));
    return {};
}

QString CreateWallet1WidgetState::creditLimitCheck() const {
    // A missing limit counts as 0, so it fails just as a zero or negative one does.
    return _model->creditLimit.value_or(0) > 0 ? QString() : AppStrings::enterCreditLimit();
}

// Choosing the current type again returns early and so keeps what was entered; an unknown type
// changes nothing and signals nothing.
void CreateWallet1WidgetState::chooseType(const QString& type) {
    if (type == _model->walletType) return;
    if (type == QLatin1String("cash")) {
        _model->walletType = type;
        // A cash wallet carries neither value, and clearing them here keeps submit from passing on
        // a limit left from credit.
        _model->creditLimit.reset();
        _model->dueDate.reset();
        _model->initialBalance = 0;
    } else if (type == QLatin1String("credit")) {
        _model->walletType = type;
        // The balance has the opposite sense for a credit card, so the cash figure is not carried
        // over.
        _model->initialBalance = 0;
        if (!_model->dueDate) _model->dueDate = DueDatePickerWidgetState::kLastDay;
    } else {
        return;
    }
    // The type's fields come back empty, so their checks start over.
    creditLimitEdited_ = false;
    creditLimitError_.clear();
    emit typeChanged();
    emit amountsChanged();
    emit dueDateChanged();
}

void CreateWallet1WidgetState::setInitialBalanceText(const QString& plain) { _model->initialBalance = parseFormattedAmount(plain); }

void CreateWallet1WidgetState::setCreditLimitText(const QString& plain) {
    // The model has to be set before the check, because creditLimitCheck reads the limit from
    // there.
    _model->creditLimit = parseFormattedAmount(plain);
    creditLimitEdited_ = true;
    creditLimitError_ = creditLimitCheck();
    emit amountsChanged();
}

void CreateWallet1WidgetState::setOutstandingBalanceText(const QString& plain) {
    // The user types what is owed as a positive figure: 250 is stored as -250.
    _model->initialBalance = -parseFormattedAmount(plain);
}

void CreateWallet1WidgetState::setDueDate(int day) {
    // A day out of range is ignored and the earlier choice stays.
    if (day < 1 || day > DueDatePickerWidgetState::kLastDay) return;
    _model->dueDate = day;
    emit dueDateChanged();
}

// Gives true only when the next page was pushed. The name is checked first, and the credit limit
// only once the name passes, so the two errors are raised one at a time.
bool CreateWallet1WidgetState::submit() {
    nameEdited_ = true;
    nameError_ = _textControllerValidator(name_);
    emit nameChanged();
    if (!nameError_.isEmpty()) return false;
    const bool linking = isLinkingBank();
    // A wallet being linked to a bank skips the limit check, so it can go on without a credit
    // limit.
    if (!linking && isCredit()) {
        creditLimitEdited_ = true;
        creditLimitError_ = creditLimitCheck();
        emit amountsChanged();
        if (!creditLimitError_.isEmpty()) return false;
    }
    std::optional<qint64> due;
    // A credit wallet is passed on with a due date in every case, the last day if none was chosen;
    // for other types it stays empty.
    if (isCredit()) due = _model->dueDate.value_or(DueDatePickerWidgetState::kLastDay);
    // Optional values with nothing to send are held as nullopt here and go through withoutNulls
    // before the push.
    const ParamEntries query{
        {QStringLiteral("initialBalance"), serializeParam(_model->initialBalance, ParamType::Double)},
        {QStringLiteral("accountName"), name_},
        {QStringLiteral("isLinkingBank"), serializeParam(linking, ParamType::Bool)},
        {QStringLiteral("selectedAccountId"), optionalText(parameters_, "selectedAccountId")},
        {QStringLiteral("loginIdentityId"), optionalText(parameters_, "loginIdentityId")},
        {QStringLiteral("selectedAccoutName"), optionalText(parameters_, "selectedAccountName")},
        {QStringLiteral("inviteOthers"), serializeParam(_model->inviteOthers, ParamType::Bool)},
        {QStringLiteral("firstWallet"), serializeParam(parameters_.value(QStringLiteral("firstWallet")).toBool(), ParamType::Bool)},
        {QStringLiteral("walletType"), _model->walletType},
        {QStringLiteral("creditLimit"), _model->creditLimit ? serializeParam(*_model->creditLimit, ParamType::Double) : std::nullopt},
        {QStringLiteral("dueDate"), due ? serializeParam(*due, ParamType::Int) : std::nullopt}};
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return false;
    router->pushNamed(QStringLiteral("CreateWallet2"), withoutNulls(query),
                      {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300))}});
    return true;
}
