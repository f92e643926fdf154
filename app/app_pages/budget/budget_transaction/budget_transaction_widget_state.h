#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_list_model.h"
#include "component/transactions/transaction_list/transaction_lookups.h"

// The transactions that count towards one budget in one of its periods, with the
// period's total against the budget amount. The period lives in the app state
// (budgetPeriodStart, budgetPeriodEnd), set by whoever opened the page; the arrows step
// it by the budget's recurrence.
class BudgetTransactionWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The budget as its serialised record, as the route carries it.
    Q_PROPERTY(QString budgetInputList READ budgetInputList WRITE setBudgetInputList NOTIFY budgetChanged)
    Q_PROPERTY(QString title READ title NOTIFY budgetChanged)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY budgetChanged)
    Q_PROPERTY(TransactionListModel* listModel READ listModel CONSTANT)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY loadingChanged)
    Q_PROPERTY(QString periodText READ periodText NOTIFY periodChanged)
    Q_PROPERTY(QString spentText READ spentText NOTIFY totalsChanged)
    Q_PROPERTY(QString budgetText READ budgetText NOTIFY totalsChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY totalsChanged)
    Q_PROPERTY(bool over READ over NOTIFY totalsChanged)

public:
    explicit BudgetTransactionWidgetState(QObject* parent = nullptr);

    QString budgetInputList() const { return budgetText_; }
    void setBudgetInputList(const QString& text);
    QString title() const;
    QVariantList categories() const;
    TransactionListModel* listModel() { return &model_; }
    bool hasAnswer() const { return hasAnswer_; }
    bool failed() const { return failed_; }
    QString periodText() const;
    QString spentText() const;
    QString budgetText() const;
    QString percentText() const;
    bool over() const { return spent_ > budget_.budgetAmount(); }
    double spent() const { return spent_; }
    const QList<TransactionListEntry>& rows() const { return rows_; }

    Q_INVOKABLE void pageShown();
    Q_INVOKABLE void previousPeriod();
    Q_INVOKABLE void nextPeriod();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE void goBack();
    // The failed query's message and its retry button, in the language given.
    Q_INVOKABLE QString errorText(const QString& languageCode) const;
    Q_INVOKABLE QString retryText(const QString& languageCode) const;

    // The latest query has answered (tests wait for it).
    QCoro::Task<void> query();

signals:
    // The budget the page shows was set.
    void budgetChanged();
    // A query answered or failed.
    void loadingChanged();
    // The shown period moved.
    void periodChanged();
    // The shown rows changed, and with them the total.
    void totalsChanged();

private:
    void step(int periods);
    // Drops the rows shown, with their total, until an answer comes.
    void showNoRows();
    QCoro::Task<void> loadWallets();
    QString amountText(double amount) const;

    QString budgetText_;
    BudgetMultiCatInputStruct budget_;
    TransactionListModel model_;
    QList<TransactionListEntry> rows_;
    TransactionLookups lookups_;
    double spent_ = 0;
    bool hasAnswer_ = false;
    bool failed_ = false;
    bool shown_ = false;
    int latestQuery_ = 0;
};
