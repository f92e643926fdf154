#include "app_pages/savings/savings_goal_form/savings_goal_form_state.h"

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

SavingsGoalFormState::SavingsGoalFormState(QObject* parent) : QObject(parent) {
    // The currency picker writes the app state; the field follows it.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &SavingsGoalFormState::fieldsChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit fieldsChanged();
        if (!titleError_.isEmpty() || !amountError_.isEmpty()) validate();
    });
}

void SavingsGoalFormState::setGoalType(const QString& type) {
    if (type == goalType_) return;
    goalType_ = type;
    emit typeChanged();
}

void SavingsGoalFormState::setTitleText(const QString& text) {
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

void SavingsGoalFormState::setAmountFieldValue(const QString& value) {
    amountFieldValue_ = value;
    emit fieldsChanged();
}

void SavingsGoalFormState::setTypedAmount(const QString& text) {
    typedAmount_ = text;
    FFAppState::instance().setAmountText(text);
}

void SavingsGoalFormState::amountEdited(const QString& plainText) {
    setTypedAmount(plainText);
    if (!amountError_.isEmpty() && parseFormattedAmount(plainText) > 0) {
        amountError_.clear();
        emit errorsChanged();
    }
}

QString SavingsGoalFormState::currencyCode() const {
    const QString code = FFAppState::instance().tempSelectedCurrency().code();
    return code.isEmpty() ? QStringLiteral("USD") : code;
}

QString SavingsGoalFormState::currencySymbol() const {
    const QString symbol = FFAppState::instance().tempSelectedCurrency().symbol();
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}

void SavingsGoalFormState::chooseRecurrence(const QString& recurrence) {
    if (recurrence == recurrence_) return;
    recurrence_ = recurrence;
    emit fieldsChanged();
}

QString SavingsGoalFormState::targetDateText() const {
    const std::optional<QDateTime> date = selectedDate_ ? selectedDate_ : fallbackTargetDate();
    const QString text = dateTimeFormat(QStringLiteral("yMMMd"), date, FFLocalizations::of().languageCode());
    return text.isEmpty() ? QStringLiteral("date") : text;
}

void SavingsGoalFormState::setSelectedTargetDate(std::optional<QDateTime> date) {
    selectedDate_ = std::move(date);
    emit fieldsChanged();
}

void SavingsGoalFormState::showStoredGoal(const std::optional<QString>& title, std::optional<double> amount) {
    setTitleText(title.value_or(QString()));
    setAmountFieldValue(cleanSupabaseNumber(amount));
}

void SavingsGoalFormState::startFromStored(const std::optional<QString>& code, const std::optional<QString>& symbol,
                                           std::optional<double> amount) {
    FFAppState::instance().updateTempSelectedCurrencyStruct([&](CurrencyDataStruct& c) {
        c.code = code.value_or(QString());
        c.symbol = symbol.value_or(QString());
    });
    setTypedAmount(decimalNumberText(amount.value_or(0)));
}

void SavingsGoalFormState::datePickerClosedOn(int year, int month, int day) {
    if (year > 0) {
        pickedDate_ = QDateTime(QDate(year, month, day), QTime(0, 0));
    } else if (pickedDate_) {
        pickedDate_ = selectedDate_;
    }
    setSelectedTargetDate(pickedDate_ ? pickedDate_ : dateAfterCancel());
}

QJsonObject SavingsGoalFormState::goalColumns() const {
    QJsonObject row;
    row.insert(QStringLiteral("title"), titleText_);
    row.insert(QStringLiteral("achieve_amount"), parseFormattedAmount(typedAmount_));
    if (!isRecurring()) {
        row.insert(QStringLiteral("achieve_date"), supaSerialize(selectedDate_ ? selectedDate_ : fallbackTargetDate()));
    }
    row.insert(QStringLiteral("currency_code"), currencyCode());
    row.insert(QStringLiteral("currency_symbol"), currencySymbol());
    if (isRecurring()) row.insert(QStringLiteral("recurrence"), recurrence_);
    return row;
}

bool SavingsGoalFormState::validate() {
    const FFLocalizations l = FFLocalizations::of();
    titleError_ = titleText_.isEmpty() ? l.getText(titleRequiredKey()) : QString();
    amountError_ = parseFormattedAmount(typedAmount_) > 0 ? QString() : BudgetFormStrings::amountGreaterThanZero(l);
    emit errorsChanged();
    return titleError_.isEmpty() && amountError_.isEmpty();
}

QCoro::QmlTask SavingsGoalFormState::saveTask() { return runSave(); }

QCoro::Task<bool> SavingsGoalFormState::runSave() {
    if (saving_ || !validate()) co_return false;
    QPointer<SavingsGoalFormState> self(this);
    saving_ = true;
    emit savingChanged();
    bool written = true;
    try {
        co_await write();
    } catch (const std::exception& e) {
        reportFailedWrite(QStringLiteral("[SavingsGoalForm]"), QStringLiteral("save"), e);
        written = false;
    }
    if (!self) co_return written;
    saving_ = false;
    emit savingChanged();
    if (!written) co_return false;
    setTypedAmount(QStringLiteral("0"));
    close();
    co_return true;
}

void SavingsGoalFormState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
