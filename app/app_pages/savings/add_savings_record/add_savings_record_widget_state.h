#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/savings/savings_record_form/savings_record_form_state.h"

// The add savings record page: a deposit into the goal, dated now until a day is
// picked, and, while "Yes" is chosen, out of the chosen wallet (the first at first)
// as a leg beside the record. Without wallets "Yes" is off.
class AddSavingsRecordWidgetState : public SavingsRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool transfer READ transfer WRITE setTransfer NOTIFY fieldsChanged)
    Q_PROPERTY(bool transferOffered READ transferOffered NOTIFY fieldsChanged)
public:
    explicit AddSavingsRecordWidgetState(QObject* parent = nullptr);

    bool transfer() const { return transfer_ && transferOffered(); }
    void setTransfer(bool on);
    bool transferOffered() const { return !availableWallet().isEmpty(); }
    bool showsWallets() const override { return transfer(); }

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    QCoro::Task<bool> confirmOtherCurrency() override;
    QCoro::Task<void> write(Values values) override;

private:
    bool transfer_ = true;
};
