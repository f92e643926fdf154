#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/debts/debt_record_form/debt_record_form_state.h"

// The edit debt record page: the repayment's note, amount and date and, for one paid
// out of a wallet, the leg's wallet (chips by the wallets' order); the leg follows the
// record. A record without a leg never gets one here, nor a currency question.
class EditDebtRecordWidgetState : public DebtRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    // A row of input_debt_view.
    Q_PROPERTY(QVariantMap debtTransaction READ storedRecordMap WRITE keepStoredRecord NOTIFY fieldsChanged)
public:
    explicit EditDebtRecordWidgetState(QObject* parent = nullptr);
};
