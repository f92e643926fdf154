#include "app_pages/goals/debts/edit_debt_clerance/edit_debt_clerance_widget_state.h"

#include <QJsonObject>

#include "platform/analytics/log_firebase_event.h"
#include "repositories/debt_repository.h"
#include "repositories/repository_registry.h"

EditDebtCleranceWidgetState::EditDebtCleranceWidgetState(QObject* parent) : GoalFormState(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditDebtClerance")}});
}

void EditDebtCleranceWidgetState::setDebt(const QVariantMap& row) {
    debt_ = DebtWithTotalRow(QJsonObject::fromVariantMap(row));
    showStoredGoal(debt_.title(), debt_.achieveAmount());
    emit debtChanged();
}

void EditDebtCleranceWidgetState::start() {
    startFromStored(debt_.currencyCode(), debt_.currencySymbol(), debt_.achieveAmount());
    setSelectedTargetDate(debt_.achieveDate());
}

QDateTime EditDebtCleranceWidgetState::pickerInitialDate() const { return pickerDayOverStored(debt_.achieveDate()); }

QCoro::Task<bool> EditDebtCleranceWidgetState::write() {
    co_await RepositoryRegistry::instance().debts().updateDebt(debt_.id().value_or(0), goalColumns());
    co_return true;
}
