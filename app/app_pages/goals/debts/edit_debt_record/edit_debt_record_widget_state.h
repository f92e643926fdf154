#pragma once

#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/debts/debt_record_form/debt_record_form_state.h"

// The edit debt record page: the repayment's note, amount and date and, for one paid
// out of a wallet, the leg's wallet (chips by the wallets' order); the leg follows the
// record. A record without a leg never gets one here, nor a currency question.
class EditDebtRecordWidgetState : public DebtRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    // A row of input_debt_view.
    Q_PROPERTY(QVariantMap debtTransaction READ debtTransaction WRITE setDebtTransaction NOTIFY fieldsChanged)
public:
    explicit EditDebtRecordWidgetState(QObject* parent = nullptr);

    QVariantMap debtTransaction() const { return record_.toVariantMap(); }
    void setDebtTransaction(const QVariantMap& row);
    bool showsWallets() const override { return storedLegId(record_).has_value(); }

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    QVariantList orderedWallets() const override { return walletsBySequence(); }
    QCoro::Task<bool> confirmOtherCurrency() override;
    QCoro::Task<void> write(Values values) override;

private:
    QJsonObject record_;
};
