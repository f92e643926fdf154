#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/debts/debt_record_form/debt_record_form_state.h"

// The add debt record page: a repayment of the debt, dated now until a day is picked,
// and, while "Yes" is chosen, out of the chosen wallet (the first at first) as a leg
// beside the record, labelled with the debt's title and the amount cleared. Without
// wallets "Yes" is off.
class AddDebtRecordWidgetState : public DebtRecordFormState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AddDebtRecordWidgetState(QObject* parent = nullptr);

    bool showsWallets() const override { return transfer(); }

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    QCoro::Task<bool> confirmOtherCurrency() override;
    QCoro::Task<void> write(Values values) override;
};
