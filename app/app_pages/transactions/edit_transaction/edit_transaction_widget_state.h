#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/transactions/add_transaction_manual/transaction_form_state.h"
#include "backend/supabase/database/tables/input_view.h"
#include "backend/supabase/database/tables/wallet_with_members.h"

// The edit form: changes one stored expense or income (item, amount and its
// currency, type, category, subcategory, date, note, picture and wallet) and writes
// the change to that one row. A rate stored with the row is kept until the user
// changes the currency, the rate or the wallet's currency.
class EditTransactionWidgetState : public TransactionFormState {
    Q_OBJECT
    QML_ELEMENT
    // Route parameters, as the rows' column maps; each may be empty.
    Q_PROPERTY(QVariantMap transaction READ transaction WRITE setTransaction NOTIFY transactionChanged)
    Q_PROPERTY(QVariantList availableWallet READ availableWallet WRITE setAvailableWallet NOTIFY walletsChanged)
    Q_PROPERTY(QVariantMap chatHistory READ chatHistory WRITE setChatHistory NOTIFY chatHistoryChanged)
    Q_PROPERTY(bool hasTransaction READ hasTransaction NOTIFY transactionChanged)
    Q_PROPERTY(QVariantList walletChips READ walletChips NOTIFY walletsChanged)
public:
    explicit EditTransactionWidgetState(QObject* parent = nullptr);

    QVariantMap transaction() const { return row_.data().toVariantMap(); }
    // Takes the row and fills the fields that show before the first frame.
    void setTransaction(const QVariantMap& row);
    QVariantList availableWallet() const;
    void setAvailableWallet(const QVariantList& wallets);
    QVariantMap chatHistory() const { return chatHistory_.toVariantMap(); }
    void setChatHistory(const QVariantMap& row);
    bool hasTransaction() const { return !row_.data().isEmpty(); }
    // One chip per wallet, by sequence: {id, name, selected}.
    QVariantList walletChips() const;

    bool categoryPickedByHand() const { return categoryPickedByHand_; }
    bool usesSavedRate() const { return usesSavedRate_; }
    std::optional<qint64> selectedWalletId() const;

    // After the first frame: the row's date, category, wallet, type, picture and
    // subcategory, the amount text, and the wallet's categories.
    Q_INVOKABLE void start();
    // A wallet chip: moves the transaction to that wallet.
    Q_INVOKABLE void selectWallet(qint64 walletId);

    QString amountHint() const override;
    QString walletCurrency() const override;

signals:
    void transactionChanged();
    // The wallets given or the chosen one: the chips.
    void walletsChanged();
    void chatHistoryChanged();

protected:
    QDateTime dateWhenNeverPicked() const override;
    RateSource rateSource() const override;
    QString walletSymbol() const override;
    qint64 targetWalletId() const override;
    double storedAmount(double entered, bool foreign, std::optional<double> rate) const override;
    QCoro::Task<void> writeRow(double amount, double entered, bool foreign, std::optional<double> rate) override;
    QCoro::Task<void> afterWrite() override;
    void onCategoryPicked() override { categoryPickedByHand_ = true; }
    void onEntryCurrencyChanged() override { usesSavedRate_ = false; }

private:
    QCoro::Task<void> runSelectWallet(qint64 walletId);

    InputViewRow row_{QJsonObject()};
    QList<WalletWithMembersRow> wallets_;
    QJsonObject chatHistory_;
    std::optional<WalletWithMembersRow> selectedWallet_;
    bool categoryPickedByHand_ = false;
    bool usesSavedRate_ = false;
};
