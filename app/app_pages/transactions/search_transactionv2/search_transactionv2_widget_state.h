#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_list_model.h"
#include "component/transactions/transaction_list/transaction_list_rows.h"
#include "component/transactions/transaction_list/transaction_lookups.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "services/connectivity/connectivity_mixin.h"

#include "kivo/widgets/auto_size_group.h"

// The search page: transactions of a date range in the selected wallets whose item,
// category or subcategory holds the typed text. The range's rows are read once per
// range and wallet selection; the text, taken 2 s after the last keystroke, filters
// them in memory, so typing never issues a query.
class SearchTransactionv2WidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TransactionListModel* listModel READ listModel CONSTANT)
    Q_PROPERTY(AutoSizeGroup* totalsTextGroup READ totalsTextGroup CONSTANT)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY loadingChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString expenseText READ expenseText NOTIFY totalsChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY totalsChanged)
    Q_PROPERTY(QString netText READ netText NOTIFY totalsChanged)
    Q_PROPERTY(QString rangeStartText READ rangeStartText NOTIFY rangeChanged)
    Q_PROPERTY(QString rangeEndText READ rangeEndText NOTIFY rangeChanged)
public:
    static constexpr int kDebounceMs = 2000;
    static inline const QString kDebounceKey = QStringLiteral("textController");

    explicit SearchTransactionv2WidgetState(QObject* parent = nullptr);
    ~SearchTransactionv2WidgetState() override;

    TransactionListModel* listModel() { return &model_; }
    AutoSizeGroup* totalsTextGroup() const { return totalsGroup_; }
    bool hasAnswer() const { return answer_.has_value(); }
    bool failed() const { return failed_; }
    QString searchText() const { return searchText_; }
    QString expenseText() const;
    QString incomeText() const;
    QString netText() const;
    QString rangeStartText() const;
    QString rangeEndText() const;

    // Called once by the view when it is first shown.
    Q_INVOKABLE void pageShown();
    // Each keystroke; the search takes the text once typing has paused.
    Q_INVOKABLE void textEdited(const QString& text);
    // The range sheet opens on the range searched; its confirmed days become the range.
    Q_INVOKABLE void openRangePicker();
    Q_INVOKABLE void confirmRange(const QDateTime& start, const QDateTime& end);
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE QVariantMap spendingDetails() const;
    Q_INVOKABLE void goBack();

    const TransactionListRows& results() const { return results_; }
    std::optional<QDateTime> rangeStart() const { return rangeStart_; }
    std::optional<QDateTime> rangeEnd() const { return rangeEnd_; }
    const TransactionLookups& lookups() const { return lookups_; }
    int queriesIssued() const { return queriesIssued_; }

signals:
    // A query answered or failed.
    void loadingChanged();
    // The typed text was taken.
    void searchTextChanged();
    // The range's texts, announced with the answer for that range.
    void rangeChanged();
    // The shown rows changed, and with them the totals.
    void totalsChanged();

private:
    void setInitialRange();
    void requery();
    QCoro::Task<void> runQuery(int request);
    static QCoro::Task<void> keepRange(QPointer<SearchTransactionv2WidgetState> self, QDateTime start, QDateTime end);
    QCoro::Task<void> loadLookups();
    void refilter();
    QString formatTotal(double value) const;

    TransactionListModel model_;
    AutoSizeGroup* totalsGroup_ = nullptr;
    QString searchText_;
    std::optional<QDateTime> rangeStart_;
    std::optional<QDateTime> rangeEnd_;
    // The range's rows; the shown ones point into it, so a keystroke copies no row.
    std::optional<TransactionListRows> answer_;
    TransactionListRows results_;
    PeriodTotals totals_;
    TransactionLookups lookups_;
    QString queryKey_;
    QString listSignature_;
    int latestRequest_ = 0;
    int queriesIssued_ = 0;
    bool failed_ = false;
    bool shown_ = false;
    bool rangeSet_ = false;
};
