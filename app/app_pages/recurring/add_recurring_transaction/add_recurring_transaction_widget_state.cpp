/*
 * Seeds an empty recurring form with defaults and inserts the result as a new row. The constructor
 * and start fill in the unit, amount, date and interval, then the categories load in the
 * background and the first one is selected. On saving, the shared form calls write with the common
 * columns, to which the time zone, wallet and message texts are added.
 */
#include "app_pages/recurring/add_recurring_transaction/add_recurring_transaction_widget_state.h"

#include <QPointer>
#include <QTimeZone>

#include "app_state.h"
#include "kivo/util/async.h"
#include "l10n/recurring_strings.h"
#include "repositories/recurring_repository.h"
#include "repositories/repository_registry.h"

AddRecurringTransactionWidgetState::AddRecurringTransactionWidgetState(QObject* parent) : RecurringFormState(parent) {
    formModel().dropDownValue = QStringLiteral("Month");
}

void AddRecurringTransactionWidgetState::setTimeZone(const QString& zone) {
    if (zone == timeZone_) return;
    timeZone_ = zone;
    emit timeZoneChanged();
}

// Blanks around the id are dropped, so " Europe/Paris " is stored as "Europe/Paris"; an empty or
// unknown id becomes "UTC".
QString AddRecurringTransactionWidgetState::storedTimeZone() const {
    const QByteArray id = timeZone_.trimmed().toUtf8();
    return !id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id) ? QString::fromUtf8(id) : QStringLiteral("UTC");
}

void AddRecurringTransactionWidgetState::start() {
    // The amount text lives in the app state and not in this page, so a value left there has to be
    // replaced before the form is used.
    FFAppState::instance().setAmountText(QStringLiteral("0"));
    // The next date is there from the start, whatever the category loads do.
    setNextDate(firstPickDate());
    setFieldTexts(formModel().itemFieldText, QStringLiteral("1"), formModel().noteFieldText);
    startTask(loadAndSelectFirstCategory(), QStringLiteral("[RecurringAdd]"));
}

QCoro::Task<void> AddRecurringTransactionWidgetState::loadAndSelectFirstCategory() {
    QPointer<AddRecurringTransactionWidgetState> self = this;
    // loadCategories deals with its own failure, so the selection below runs even with empty lists
    // and then sets a category that has only a type.
    co_await loadCategories();
    // A category the user picked meanwhile stays; else the chosen type's first one.
    if (self && !userPickedCategory_) selectFirstCategoryOf(formModel().transactionType);
}

QCoro::Task<void> AddRecurringTransactionWidgetState::write(QJsonObject columns) {
    QJsonObject row;
    // The form's columns go in first, so the ones added below win if a key occurs twice.
    for (auto it = columns.begin(); it != columns.end(); ++it) row.insert(it.key(), it.value());
    row.insert(QStringLiteral("timezone"), storedTimeZone());
    row.insert(QStringLiteral("wallet_id"), FFAppState::instance().currentWalletId());
    row.insert(QStringLiteral("message_in"), RecurringStrings::messageIn());
    row.insert(QStringLiteral("message_out"), RecurringStrings::messageOut());
    co_await RepositoryRegistry::instance().recurring().insert(row);
}
