/*
 * Hands the stored record to the shared form for editing and passes the currency mismatch dialog's
 * answer back to it unchanged.
 */
#include "app_pages/goals/challenges/edit_challenge_record/edit_challenge_record_widget_state.h"

#include "component/currency/currency_mismatch_dialog/show_currency_mismatch_dialog.h"

EditChallengeRecordWidgetState::EditChallengeRecordWidgetState(QObject* parent) : ChallengeRecordFormState(parent) {}

void EditChallengeRecordWidgetState::start() { startEditing(QStringLiteral("EditChallengeRecord"), storedRecord()); }

QCoro::Task<bool> EditChallengeRecordWidgetState::confirmOtherCurrency() { co_return co_await showCurrencyMismatchDialog(); }
