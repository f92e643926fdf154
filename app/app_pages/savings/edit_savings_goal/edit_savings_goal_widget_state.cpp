/*
 * Fills the shared savings goal form from an existing goal and writes the edited columns back to
 * that goal's row. setSavings must come before start, because start reads the currency, amount,
 * type and date from the stored row. The chosen currency is kept in the app-wide state, not in
 * this object.
 */
#include "app_pages/savings/edit_savings_goal/edit_savings_goal_widget_state.h"

#include <QJsonObject>

#include "app_state.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/util/clock.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/linked_record_repository.h"
#include "repositories/repository_registry.h"

EditSavingsGoalWidgetState::EditSavingsGoalWidgetState(QObject* parent) : SavingsGoalFormState(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditSavingsGoal")}});
}

void EditSavingsGoalWidgetState::setSavings(const QVariantMap& row) {
    goal_ = SavingsWithTotalRow(QJsonObject::fromVariantMap(row));
    setTitleText(goal_.title().value_or(QString()));
    recurrence_ = goal_.recurrence().value_or(QString());
    setAmountFieldValue(cleanSupabaseNumber(goal_.achieveAmount()));
    emit goalChanged();
}

void EditSavingsGoalWidgetState::start() {
    FFAppState& state = FFAppState::instance();
    state.updateTempSelectedCurrencyStruct([this](CurrencyDataStruct& c) {
        c.code = goal_.currencyCode().value_or(QString());
        c.symbol = goal_.currencySymbol().value_or(QString());
    });
    setTypedAmount(decimalNumberText(goal_.achieveAmount().value_or(0)));
    // Any type other than "recurring", a missing one included, is edited as "one-off".
    setGoalType(goal_.type() == QStringLiteral("recurring") ? QStringLiteral("recurring") : QStringLiteral("one-off"));
    // A recurring goal does not take over the stored target date.
    if (!isRecurring()) setSelectedTargetDate(goal_.achieveDate());
    emit fieldsChanged();
}

QDateTime EditSavingsGoalWidgetState::pickerInitialDate() const {
    const QDateTime now = Clock::instance().now();
    // The picked day comes first, then the stored one, then now. A day already past is raised to
    // now, so a goal due last week opens the picker on today.
    const QDateTime day = selectedTargetDate().value_or(goal_.achieveDate().value_or(now));
    return day < now ? now : day;
}

QCoro::Task<bool> EditSavingsGoalWidgetState::write() {
    co_await RepositoryRegistry::instance().linkedRecords().updateSavings(goal_.id().value_or(0), goalColumns());
    co_return true;
}
