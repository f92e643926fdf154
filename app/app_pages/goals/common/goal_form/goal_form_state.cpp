#include "app_pages/goals/common/goal_form/goal_form_state.h"

#include <QPointer>

#include "app_state.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/clock.h"
#include "l10n/budget_form_strings.h"

GoalFormState::GoalFormState(QObject* parent)
    : QObject(parent), TypedAmountForm([this] { emit fieldsChanged(); }) {
    // The currency picker writes the app state; the field follows it.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &GoalFormState::fieldsChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit fieldsChanged();
        if (!titleError_.isEmpty() || !amountError_.isEmpty()) validate();
    });
}

void GoalFormState::setTitleText(const QString& text) {
    if (text == titleText_) return;
    titleText_ = text;
    emit fieldsChanged();
    // Checked as the user edits it; blanks count as a title.
    const QString error = text.isEmpty() ? FFLocalizations::of().getText(titleRequiredKey()) : QString();
    if (error != titleError_) {
        titleError_ = error;
        emit errorsChanged();
    }
}

QString GoalFormState::amountNeededText() const { return BudgetFormStrings::amountGreaterThanZero(); }

QJsonObject GoalFormState::goalColumns() const {
    QJsonObject row;
    row.insert(QStringLiteral("title"), titleText());
    row.insert(QStringLiteral("achieve_amount"), typedAmount());
    row.insert(QStringLiteral("achieve_date"), supaSerialize(targetDate()));
    row.insert(QStringLiteral("currency_code"), currencyCode());
    row.insert(QStringLiteral("currency_symbol"), currencySymbol());
    return row;
}

void GoalFormState::amountEdited(const QString& plainText) {
    setTypedAmount(plainText);
    if (!amountError_.isEmpty() && typedAmount() > 0) {
        amountError_.clear();
        emit errorsChanged();
    }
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
    return text.isEmpty() ? QStringLiteral("date") : text;
}

void GoalFormState::setSelectedTargetDate(std::optional<QDateTime> date) {
    selectedDate_ = std::move(date);
    emit fieldsChanged();
}

void GoalFormState::showStoredGoal(const std::optional<QString>& title, std::optional<double> amount) {
    setTitleText(title.value_or(QString()));
    setAmountFieldValue(cleanSupabaseNumber(amount));
}

void GoalFormState::startFromStored(const std::optional<QString>& code, const std::optional<QString>& symbol,
                                    std::optional<double> amount) {
    FFAppState::instance().updateTempSelectedCurrencyStruct([&](CurrencyDataStruct& c) {
        c.code = code.value_or(QString());
        c.symbol = symbol.value_or(QString());
    });
    setTypedAmount(decimalNumberText(amount.value_or(0)));
}

QDateTime GoalFormState::pickerDayOverStored(const std::optional<QDateTime>& stored) const {
    const QDateTime now = Clock::instance().now();
    const QDateTime day = selectedDate_.value_or(stored.value_or(now));
    return day < now ? now : day;
}

void GoalFormState::datePickerClosedOn(int year, int month, int day) {
    if (year > 0) {
        pickedDate_ = QDateTime(QDate(year, month, day), QTime(0, 0));
    } else if (pickedDate_) {
        pickedDate_ = selectedDate_;
    }
    setSelectedTargetDate(pickedDate_ ? pickedDate_ : dateAfterCancel());
}

bool GoalFormState::validate() {
    titleError_ = titleText_.isEmpty() ? FFLocalizations::of().getText(titleRequiredKey()) : QString();
    amountError_ = !amountChecked() || typedAmount() > 0 ? QString() : amountNeededText();
    const bool more = validateMore();
    emit errorsChanged();
    return titleError_.isEmpty() && amountError_.isEmpty() && more;
}

QCoro::QmlTask GoalFormState::saveTask() { return runSave(); }

QCoro::Task<bool> GoalFormState::runSave() {
    if (saving_ || !validate()) co_return false;
    QPointer<GoalFormState> self(this);
    saving_ = true;
    emit savingChanged();
    bool written = false;
    try {
        written = co_await write();
    } catch (const std::exception& e) {
        reportFailedWrite(logTag(), QStringLiteral("save"), e);
    }
    if (!self) co_return written;
    saving_ = false;
    emit savingChanged();
    if (!written) co_return false;
    setTypedAmount(QStringLiteral("0"));
    close();
    co_return true;
}

void GoalFormState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
