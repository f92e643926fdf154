#pragma once

#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/savings/savings_record_form/savings_record_form_state.h"

// The edit savings record page: the record's note, amount (a withdrawal keeps its
// sign) and date and, for a record out of a wallet, the leg's wallet (chips by the
// wallets' order); the leg follows the record. A record without a leg never gets
// one here, nor a currency question.
class EditSavingsRecordWidgetState : public SavingsRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    // A row of input_savings_view.
    Q_PROPERTY(QVariantMap savingsTransaction READ savingsTransaction WRITE setSavingsTransaction NOTIFY fieldsChanged)
public:
    explicit EditSavingsRecordWidgetState(QObject* parent = nullptr);

    QVariantMap savingsTransaction() const { return record_.toVariantMap(); }
    void setSavingsTransaction(const QVariantMap& row);
    bool showsWallets() const override { return storedLegId(record_).has_value(); }

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    QVariantList orderedWallets() const override { return walletsBySequence(); }
    QCoro::Task<bool> confirmOtherCurrency() override;
    QCoro::Task<void> write(Values values) override;
    double signedAmount(double typed) const override;

private:
    QJsonObject record_;
};
