/*
 * Holds a goal form's title, currency and target date, fills them from a stored row and turns them
 * back into the columns a save writes. On an edit page keepStoredGoal has to come before start,
 * because start copies currency, amount and date out of storedGoal_; a create page's start only
 * sets the amount to 0. The currency lives in the app state's tempSelectedCurrency, so the shown
 * field and goalColumns read the same value. The base class's runSave calls validate before it
 * writes.
 */
#include "app_pages/goals/common/goal_form/goal_form_state.h"

#include "app_state.h"
#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/clock.h"

namespace {

// Read as the goal's row reads its columns.
template <typename T>
std::optional<T> storedColumn(const QJsonObject& row, const char* column) {
    return supaDeserialize<T>(row.value(QLatin1String(column)));
}

}  // namespace

GoalFormState::GoalFormState(GoalKindId kind, GoalFormPurpose purpose, QObject* parent)
    : MoneyGoalForm(parent), kind_(goalKind(kind)), purpose_(purpose) {
    // The currency picker writes the app state; the field follows it.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &GoalFormState::fieldsChanged);
}

bool GoalFormState::errorsShown() const {
    return !titleError_.isEmpty() || MoneyGoalForm::errorsShown() || moreErrorsShown();
}

QString GoalFormState::amountNeededText() const { return FFLocalizations::of().getText(kind_.amountRequiredKey); }

QString GoalFormState::amountMessageKey() const {
    return kind_.amountAskedInSnackBar ? kind_.amountRequiredKey : QString();
}

void GoalFormState::setTitleText(const QString& text) {
    if (text == titleText_) return;
    // The text is stored before it is checked, so the field keeps what was typed even when a
    // message appears. The early return above means that setting an empty title on an untouched
    // form shows no message.
    setTitleTextQuietly(text);
    const QString error = titleMessage(text);
    if (error != titleError_) {
        titleError_ = error;
        emit errorsChanged();
    }
}

void GoalFormState::setTitleTextQuietly(const QString& text) {
    titleText_ = text;
    emit fieldsChanged();
}

QString GoalFormState::titleMessage(const QString& text) const {
    return text.isEmpty() ? FFLocalizations::of().getText(titleRequiredKey()) : QString();
}

QJsonObject GoalFormState::goalColumns() const {
    QJsonObject row;
    row.insert(QStringLiteral("title"), titleText());
    row.insert(QStringLiteral("achieve_amount"), typedAmount());
    // targetDate() is the selected day, else the form's fallback, so a create form saved without a
    // pick writes the current moment.
    row.insert(QStringLiteral("achieve_date"), supaSerialize(targetDate()));
    row.insert(QStringLiteral("currency_code"), currencyCode());
    row.insert(QStringLiteral("currency_symbol"), currencySymbol());
    return row;
}

QString GoalFormState::currencyCode() const {
    const QString code = FFAppState::instance().tempSelectedCurrency().code();
    return code.isEmpty() ? QStringLiteral("USD") : code;
}

QString GoalFormState::currencySymbol() const {
    const QString symbol = FFAppState::instance().tempSelectedCurrency().symbol();
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}

QString GoalFormState::targetDateText() const {
    const QString text = dateTimeFormat(QStringLiteral("yMMMd"), targetDate(), FFLocalizations::of().languageCode());
    return text.isEmpty() ? noTargetDateText() : text;
}

void GoalFormState::setSelectedTargetDate(std::optional<QDateTime> date) {
    selectedDate_ = std::move(date);
    emit fieldsChanged();
}

void GoalFormState::showStoredGoal(const std::optional<QString>& title, std::optional<double> amount) {
    setTitleText(title.value_or(QString()));
    // This fills what the amount field starts with. goalColumns writes typedAmount(), which
    // startFromStored sets, so an edit page needs both calls.
    setAmountFieldValue(cleanSupabaseNumber(amount));
}

void GoalFormState::startFromStored(const std::optional<QString>& code, const std::optional<QString>& symbol,
                                    std::optional<double> amount) {
    FFAppState::instance().updateTempSelectedCurrencyStruct([&](CurrencyDataStruct& c) {
        // A missing code or symbol overwrites whatever the app state held with an empty text;
        // currencyCode and currencySymbol then answer USD and $.
        c.code = code.value_or(QString());
        c.symbol = symbol.value_or(QString());
    });
    setTypedAmount(decimalNumberText(amount.value_or(0)));
}

QDateTime GoalFormState::pickerInitialDate() const {
    if (editing()) return pickerDayOverStored(storedTargetDate());
    return selectedDate_.value_or(Clock::instance().now());
}

std::optional<QDateTime> GoalFormState::fallbackTargetDate() const {
    if (editing()) return storedTargetDate();
    return Clock::instance().now();
}

void GoalFormState::keepStoredGoal(const QVariantMap& row) {
    storedGoal_ = QJsonObject::fromVariantMap(row);
    showStoredGoal(storedColumn<QString>(storedGoal_, "title"), storedColumn<double>(storedGoal_, "achieve_amount"));
    emit storedGoalChanged();
}

std::optional<QDateTime> GoalFormState::storedTargetDate() const {
    return storedColumn<QDateTime>(storedGoal_, "achieve_date");
}

void GoalFormState::start() {
    if (editing()) startFromStoredGoal();
    else setTypedAmount(QStringLiteral("0"));
}

void GoalFormState::startFromStoredGoal() {
    startFromStored(storedColumn<QString>(storedGoal_, "currency_code"), storedColumn<QString>(storedGoal_, "currency_symbol"),
                    storedColumn<double>(storedGoal_, "achieve_amount"));
    setSelectedTargetDate(storedTargetDate());
}

QDateTime GoalFormState::pickerDayOverStored(const std::optional<QDateTime>& stored) const {
    const QDateTime now = Clock::instance().now();
    const QDateTime day = selectedDate_.value_or(stored.value_or(now));
    // The comparison includes the time of day. With now at 10 May 14:00, a stored 3 March opens on
    // 10 May, a picked 10 May 00:00 also gives now, and 12 June stays 12 June.
    return day < now ? now : day;
}

void GoalFormState::datePickerClosedOn(int year, int month, int day) {
    if (year > 0) {
        pickedDate_ = QDateTime(QDate(year, month, day), QTime(0, 0));
    } else if (pickedDate_) {
        // A cancel after an earlier pick keeps the selected day: pick 12 June, reopen, cancel, and
        // 12 June remains. Without an earlier pick pickedDate_ stays empty and dateAfterCancel
        // decides below, by default now on a create page and the stored date on an edit page.
        pickedDate_ = selectedDate_;
    }
    setSelectedTargetDate(pickedDate_ ? pickedDate_ : dateAfterCancel());
}

bool GoalFormState::validate() {
    titleError_ = titleMessage(titleText_);
    // Each check runs into its own variable before the results are combined. Joined directly with
    // &&, an empty title would skip the later checks and their messages would not show until the
    // title was filled in.
    const bool amount = checkAmount();
    const bool more = validateMore();
    emit errorsChanged();
    return titleError_.isEmpty() && amount && more;
}
