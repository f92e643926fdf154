#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_pages/transactions/add_transaction_manual/transaction_form_state.h"

// The manual add form: logs one expense or income of the current wallet by hand and
// writes it with the source "manual". Opened with an optional category, which the
// form preselects together with its type.
class AddTransactionManualWidgetState : public TransactionFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route parameter: a serialised CategoryDataStruct, empty when none was given.
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
public:
    explicit AddTransactionManualWidgetState(QObject* parent = nullptr);

    QString category() const { return category_; }
    void setCategory(const QString& serialized);

    // After the first frame: today's moment, the given category, and the current
    // wallet's categories for the category sheet.
    Q_INVOKABLE void start();

    QString amountHint() const override;
    QString walletCurrency() const override;

protected:
    QDateTime dateWhenNeverPicked() const override;
    QString walletSymbol() const override;
    qint64 targetWalletId() const override;
    QCoro::Task<void> writeRow(double amount, double entered, bool foreign, std::optional<double> rate) override;

private:
    QString category_;
};
