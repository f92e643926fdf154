/*
 * Holds a loan form's direction and counterparty, checks the texts and builds the columns to save.
 * The due date is the base form's selected target date under another name, so clearing or reading
 * it goes through the base. counterpartyMessage is the one test behind both the check while typing
 * and validateMore.
 */
#include "app_pages/goals/loans/loan_form/loan_form_state.h"

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/clock.h"

namespace {

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

// "  Sam " is stored as "Sam", while blanks alone become a JSON null, not an empty string.
QJsonValue trimmedOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed);
}

}  // namespace

void LoanFormState::setDirection(const QString& direction) {
    // Other values are ignored without a signal, so direction_ is always "lent" or "borrowed".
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

void LoanFormState::setCounterpartyText(const QString& t) {
    if (t == counterpartyText_) return;
    counterpartyText_ = t;
    emit fieldsChanged();
    counterpartyError_ = counterpartyMessage(t);
    emit errorsChanged();
}

// Stores the counterparty without running its check, so filling in an empty name raises no error
// before the user types.
void LoanFormState::setTextsQuietly(const QString& title, const QString& counterparty) {
    counterpartyText_ = counterparty;
    setTitleTextQuietly(title);
}

QString LoanFormState::failedSaveLead() const { return text("common.save_failed"); }

QString LoanFormState::noTargetDateText() const { return text("loan_form.no_due_date"); }

QDateTime LoanFormState::pickerInitialDate() const { return selectedTargetDate().value_or(Clock::instance().now()); }

void LoanFormState::clearDueDate() { setSelectedTargetDate(std::nullopt); }

QJsonObject LoanFormState::goalColumns() const {
    const std::optional<QDateTime> due = selectedTargetDate();
    QJsonObject row;
    row.insert(QStringLiteral("title"), trimmedOrNull(titleText()));
    row.insert(QStringLiteral("counterparty_name"), trimmedOrNull(counterpartyText_));
    row.insert(QStringLiteral("direction"), direction_);
    row.insert(QStringLiteral("principal_amount"), typedAmount());
    row.insert(QStringLiteral("currency_code"), currencyCode());
    row.insert(QStringLiteral("currency_symbol"), currencySymbol());
    // The key is written even without a date, so the row says outright that there is none.
    row.insert(QStringLiteral("due_date"), due ? supaSerialize(due) : QJsonValue(QJsonValue::Null));
    return row;
}

bool LoanFormState::validateMore() {
    // Checked again here because an untouched field has never been through setCounterpartyText.
    counterpartyError_ = counterpartyMessage(counterpartyText_);
    return counterpartyError_.isEmpty();
}
