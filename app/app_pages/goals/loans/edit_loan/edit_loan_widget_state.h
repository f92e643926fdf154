#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/loans/loan_form/loan_form_state.h"
#include "backend/supabase/database/tables/loan_with_total.h"

// The edit loan page: the loan's direction, title (may be left empty), counterparty,
// currency, principal and due date. The direction is locked once anything is repaid;
// the save checks the repaid total again, so a repayment recorded elsewhere since the
// page opened still refuses a change of direction. A changed principal or direction
// is carried into the loan's principal movement when it has a wallet.
class EditLoanWidgetState : public LoanFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap loan READ loan WRITE setLoan NOTIFY loanChanged)
    Q_PROPERTY(bool directionLocked READ directionLocked NOTIFY loanChanged)
public:
    explicit EditLoanWidgetState(QObject* parent = nullptr);

    QVariantMap loan() const { return loan_.data().toVariantMap(); }
    void setLoan(const QVariantMap& row);
    bool directionLocked() const { return loan_.totalRepaid().value_or(0) > 0; }
    void setDirection(const QString& direction) override;

    // After the first frame: the loan's currency and principal become the form's.
    Q_INVOKABLE void start();

signals:
    void loanChanged();

protected:
    bool titleRequired() const override { return false; }
    bool canSave() const override { return loan_.id().has_value(); }
    QCoro::Task<void> write(QJsonObject loanColumns, double amount) override;

private:
    LoanWithTotalRow loan_{QJsonObject()};
    double principalAtOpening_ = 0;
};
