#pragma once

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/goals/loans/loan_form/loan_form_state.h"

// The create loan page: lent at first, with a required title and counterparty, and
// the question whether the money moved out of (lent) or into (borrowed) a wallet,
// yes at first with the first wallet chosen. The wallets come with the route, or
// are read once the page opened. Save writes the loan and, through a chosen wallet,
// its principal movement, whole or not at all.
class CreateLoanWidgetState : public LoanFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList availableWallet READ availableWallet WRITE setAvailableWallet NOTIFY walletsChanged)
    Q_PROPERTY(bool moveMoney READ moveMoney WRITE setMoveMoney NOTIFY walletsChanged)
    // The wallet chips: {id, name, chosen}, in list order.
    Q_PROPERTY(QVariantList walletChips READ walletChips NOTIFY walletsChanged)
public:
    explicit CreateLoanWidgetState(QObject* parent = nullptr);

    QVariantList availableWallet() const { return wallets_; }
    void setAvailableWallet(const QVariantList& wallets);
    bool moveMoney() const { return moveMoney_; }
    void setMoveMoney(bool move);
    QVariantList walletChips() const;
    std::optional<qint64> chosenWalletId() const { return chosenWalletId_; }

    // After the first frame.
    Q_INVOKABLE void start();
    QCoro::Task<void> loadWallets();
    Q_INVOKABLE void chooseWallet(qint64 walletId);

signals:
    void walletsChanged();

protected:
    bool titleRequired() const override { return true; }
    QCoro::Task<void> write(QJsonObject loanColumns, double amount) override;

private:
    QVariantList wallets_;
    bool walletsGiven_ = false;
    bool moveMoney_ = true;
    std::optional<qint64> chosenWalletId_;
};
