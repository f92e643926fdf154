#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/loans/loan_payment_form/loan_payment_form_state.h"

// The add repayment page: dated now until a day is picked and, while "Yes" is
// chosen, through the chosen wallet (the first at first): back into it for money
// lent, out of it for money borrowed.
class AddLoanPaymentWidgetState : public LoanPaymentFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool moveMoney READ moveMoney WRITE setMoveMoney NOTIFY fieldsChanged)
    // "Record a payment from Sam." and its kin, by direction and counterparty.
    Q_PROPERTY(QString introText READ introText NOTIFY fieldsChanged)
public:
    explicit AddLoanPaymentWidgetState(QObject* parent = nullptr);

    bool moveMoney() const { return moveMoney_; }
    void setMoveMoney(bool move);
    QString introText() const;
    bool showsWallets() const override { return moveMoney_; }

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    bool canSave() const override { return loanRow().id().has_value(); }
    std::optional<qint64> firstChoice(const QVariantList& wallets) const override;
    QCoro::Task<void> write(Values values) override;

private:
    bool moveMoney_ = true;
};
