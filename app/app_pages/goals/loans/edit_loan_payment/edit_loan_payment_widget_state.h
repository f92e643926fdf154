#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/loans/loan_payment_form/loan_payment_form_state.h"
#include "backend/supabase/database/tables/input.h"

// The edit repayment page: the repayment's note, amount and date and, for one through
// a wallet, its wallet, which keeps the side the loan's direction gives it. A wallet
// no longer listed (archived, left) stays the repayment's until another chip is
// tapped, as do its wallet columns while no wallets could be read. "Delete record"
// asks, then removes the repayment alone.
class EditLoanPaymentWidgetState : public LoanPaymentFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap payment READ payment WRITE setPayment NOTIFY fieldsChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
public:
    explicit EditLoanPaymentWidgetState(QObject* parent = nullptr);

    QVariantMap payment() const { return payment_.data().toVariantMap(); }
    void setPayment(const QVariantMap& row);
    bool showsWallets() const override { return paymentWallet().has_value(); }
    bool deleting() const { return deleting_; }

    // After the first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE QCoro::QmlTask deleteTask();
    // True when deleted and the page closed; false when cancelled or failed.
    QCoro::Task<bool> runDelete();

signals:
    void deletingChanged();

protected:
    std::optional<qint64> firstChoice(const QVariantList& wallets) const override;
    QCoro::Task<void> write(Values values) override;

private:
    std::optional<qint64> paymentWallet() const;

    InputRow payment_{QJsonObject()};
    bool deleting_ = false;
};
