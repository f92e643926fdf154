#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/savings/savings_record_form/savings_record_form_state.h"

// The add savings record page: a deposit into the goal, dated now until a day is
// picked, and, while "Yes" is chosen, out of the chosen wallet (the first at first)
// as a leg beside the record. Without wallets "Yes" is off.
class AddSavingsRecordWidgetState : public SavingsRecordFormState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AddSavingsRecordWidgetState(QObject* parent = nullptr);

    bool showsWallets() const override { return transfer(); }

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    QCoro::Task<bool> confirmOtherCurrency() override;
    QCoro::Task<void> write(Values values) override;
};
