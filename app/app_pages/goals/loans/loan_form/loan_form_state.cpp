#include "app_pages/goals/loans/loan_form/loan_form_state.h"

#include <QPointer>

#include "app_state.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"

namespace {

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

QJsonValue trimmedOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed);
}

}  // namespace

LoanFormState::LoanFormState(QObject* parent)
    : QObject(parent), TypedAmountForm([this] { emit fieldsChanged(); }) {
    // The currency picker writes the app state; the field and the hint follow it.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &LoanFormState::fieldsChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit fieldsChanged();
        if (!titleError_.isEmpty() || !counterpartyError_.isEmpty()) validate();
    });
}

void LoanFormState::setDirection(const QString& direction) {
    if (direction == direction_ || (direction != u"lent" && direction != u"borrowed")) return;
    direction_ = direction;
    emit fieldsChanged();
}

QString LoanFormState::titleMessage(const QString& t) const {
    return titleRequired() && t.trimmed().isEmpty() ? text("loan_form.title_empty") : QString();
}

QString LoanFormState::counterpartyMessage(const QString& t) const {
    return t.trimmed().isEmpty() ? text("loan_form.name_empty") : QString();
}

void LoanFormState::setTitleText(const QString& t) {
    if (t == titleText_) return;
    titleText_ = t;
    emit fieldsChanged();
    // Checked as the user edits it.
    titleError_ = titleMessage(t);
    emit errorsChanged();
}

void LoanFormState::setCounterpartyText(const QString& t) {
    if (t == counterpartyText_) return;
    counterpartyText_ = t;
    emit fieldsChanged();
    counterpartyError_ = counterpartyMessage(t);
    emit errorsChanged();
}

void LoanFormState::setTextsQuietly(const QString& title, const QString& counterparty) {
    titleText_ = title;
    counterpartyText_ = counterparty;
    emit fieldsChanged();
}

void LoanFormState::amountEdited(const QString& plainText) { setTypedAmount(plainText); }

QString LoanFormState::currencyCode() const {
    const QString code = FFAppState::instance().tempSelectedCurrency().code();
    return code.isEmpty() ? QStringLiteral("USD") : code;
}

QString LoanFormState::currencySymbol() const {
    const QString symbol = FFAppState::instance().tempSelectedCurrency().symbol();
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}

QString LoanFormState::dueDateText() const {
    if (!dueDate_) return text("loan_form.no_due_date");
    return dateTimeFormat(QStringLiteral("yMMMd"), dueDate_, FFLocalizations::of().languageCode());
}

QDateTime LoanFormState::pickerInitialDate() const { return dueDate_.value_or(Clock::instance().now()); }

void LoanFormState::setDueDate(std::optional<QDateTime> day) {
    dueDate_ = std::move(day);
    emit fieldsChanged();
}

void LoanFormState::datePickerClosedOn(int year, int month, int day) {
    if (year > 0) setDueDate(QDateTime(QDate(year, month, day), QTime(0, 0)));
}

void LoanFormState::clearDueDate() { setDueDate(std::nullopt); }

QJsonObject LoanFormState::loanColumns(double amount) const {
    QJsonObject row;
    row.insert(QStringLiteral("title"), trimmedOrNull(titleText_));
    row.insert(QStringLiteral("counterparty_name"), trimmedOrNull(counterpartyText_));
    row.insert(QStringLiteral("direction"), direction_);
    row.insert(QStringLiteral("principal_amount"), amount);
    row.insert(QStringLiteral("currency_code"), currencyCode());
    row.insert(QStringLiteral("currency_symbol"), currencySymbol());
    row.insert(QStringLiteral("due_date"), dueDate_ ? supaSerialize(dueDate_) : QJsonValue(QJsonValue::Null));
    return row;
}

bool LoanFormState::validate() {
    titleError_ = titleMessage(titleText_);
    counterpartyError_ = counterpartyMessage(counterpartyText_);
    emit errorsChanged();
    return titleError_.isEmpty() && counterpartyError_.isEmpty();
}

QCoro::QmlTask LoanFormState::saveTask() { return runSave(); }

QCoro::Task<bool> LoanFormState::runSave() {
    if (saving_ || !canSave() || !validate()) co_return false;
    const double amount = typedAmount();
    if (amount <= 0) {
        showAppSnackBar(text("loans.amount_empty"));
        co_return false;
    }
    QPointer<LoanFormState> self(this);
    saving_ = true;
    emit savingChanged();
    bool written = true;
    try {
        QJsonObject columns = loanColumns(amount);
        co_await write(std::move(columns), amount);
    } catch (const LoanSaveRefused& refused) {
        showAppSnackBar(refused.message());
        written = false;
    } catch (const std::exception& e) {
        reportFailedWriteWithReason(QStringLiteral("[LoanForm]"), QStringLiteral("save"), e, text("common.save_failed"));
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

void LoanFormState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
