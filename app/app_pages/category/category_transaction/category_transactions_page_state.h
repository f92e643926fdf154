#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/category/category_trend_chart/category_trend_chart_widget_state.h"
#include "component/period/period_selection/period_kind.h"
#include "component/period/period_selection/period_swipe_mixin.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_list_model.h"
#include "component/transactions/transaction_list/transaction_lookups.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "kivo/widgets/auto_size_group.h"

// What the category and subcategory transaction pages share: the app-wide period with
// its chip, pickers and swipe, the period's rows of the page's ids newest first by
// day, the expense, income and net totals, and the taps on a row. A period change on
// the page changes it app-wide; any change of the app state queries again, and only
// the latest query is shown. A failed query shows its error with a retry; a page
// opened without what it lists says so beside its back button and queries nothing.
//
// Announces by what changes: the header, the period, the rows (list, totals and
// breakdown together), and the loading state.
class CategoryTransactionsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the common part of the category and subcategory transaction pages")
    Q_PROPERTY(bool missing READ missing NOTIFY headerChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerChanged)
    Q_PROPERTY(QString headerIconUrl READ headerIconUrl NOTIFY headerChanged)
    Q_PROPERTY(bool showEditButton READ showEditButton NOTIFY headerChanged)
    Q_PROPERTY(int totalsMinFontSize READ totalsMinFontSize CONSTANT)
    Q_PROPERTY(PeriodKinds::PeriodKind periodKind READ periodKind NOTIFY periodChanged)
    Q_PROPERTY(QString periodChipText READ periodChipText NOTIFY periodChanged)
    Q_PROPERTY(QString customStartText READ customStartText NOTIFY periodChanged)
    Q_PROPERTY(QString customEndText READ customEndText NOTIFY periodChanged)
    Q_PROPERTY(QString expenseText READ expenseText NOTIFY rowsChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY rowsChanged)
    Q_PROPERTY(QString netText READ netText NOTIFY rowsChanged)
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY rowsChanged)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY loadingChanged)
    Q_PROPERTY(TransactionListModel* listModel READ listModel CONSTANT)
    Q_PROPERTY(PeriodSwipeMixin* swipe READ swipe CONSTANT)
    Q_PROPERTY(AutoSizeGroup* totalsTextGroup READ totalsTextGroup CONSTANT)

public:
    explicit CategoryTransactionsPageState(QObject* parent = nullptr);

    virtual bool missing() const = 0;
    virtual QString headerTitle() const = 0;
    virtual QString headerIconUrl() const = 0;
    virtual bool showEditButton() const { return false; }
    virtual int totalsMinFontSize() const = 0;
    PeriodKind periodKind() const;
    QString periodChipText() const;
    QString customStartText() const;
    QString customEndText() const;
    QString expenseText() const { return totalText(totals_.expense); }
    QString incomeText() const { return totalText(totals_.income); }
    QString netText() const { return totalText(totals_.income - totals_.expense); }
    bool hasRows() const { return !entries_.isEmpty(); }
    bool hasAnswer() const { return hasAnswer_; }
    bool failed() const { return failed_; }
    TransactionListModel* listModel() { return &model_; }
    PeriodSwipeMixin* swipe() const { return swipe_; }
    AutoSizeGroup* totalsTextGroup() const { return totalsTextGroup_; }
    const QList<TransactionListEntry>& entries() const { return entries_; }
    const TransactionLookups& lookups() const { return lookups_; }

    // The app-wide period's bounds: whole days, both included (all time: 2020 to 2030).
    static std::pair<QDateTime, QDateTime> periodBounds();

    // Logs the page's view and loads the wallets and the profile; the first query runs.
    Q_INVOKABLE void pageShown();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE void goBack();

    // The pickers. Each writes the app-wide field it chose; a dismissed picker changes
    // nothing. The period chip opens the chooser of the current kind (a month starts on
    // the profile's month-start day); the custom range's start and end chips each open
    // the day picker.
    Q_INVOKABLE void openPeriodPicker();
    Q_INVOKABLE void openCustomDayPicker(bool end);
    // One step of the period, as a swipe makes it.
    Q_INVOKABLE void stepPeriod(bool forward);
    // The trend sheet's chart reads this page's rows, of its type, by the user's month.
    Q_INVOKABLE void attachTrend(CategoryTrendChartWidgetState* chart);

    // "This category could not be opened." for a page opened without what it lists.
    Q_INVOKABLE QString missingText(const QString& languageCode) const;
    // The failed query's message and its retry, in the language given.
    Q_INVOKABLE QString errorText(const QString& languageCode) const;
    Q_INVOKABLE QString retryText(const QString& languageCode) const;

    // The latest query has answered (tests wait for it).
    QCoro::Task<void> query();
    // A query's answer: the list, totals and breakdown it makes.
    void showRows(const QList<InputViewRow>& rows);
    // The page's ids' rows between two days, as the page reads them.
    virtual QCoro::Task<QList<InputViewRow>> queryRows(QDateTime start, QDateTime end) = 0;

signals:
    void headerChanged();
    void periodChanged();
    void rowsChanged();
    void loadingChanged();

protected:
    virtual QString screenName() const = 0;
    // "Expense" or "Income": the type of what the page lists; none when unknown.
    virtual std::optional<QString> categoryType() const = 0;
    // After the rows changed: the category page regroups its breakdown.
    virtual void rowsArrived() {}
    void parameterChanged();
    // Writes the period change app-wide, where the other pages see it.
    void periodWritten();

private:
    QString totalText(double value) const;
    QCoro::Task<void> loadLookups();
    QCoro::Task<void> pickPeriod();
    QCoro::Task<void> pickCustomDay(bool end);

    TransactionListModel model_;
    QList<TransactionListEntry> entries_;
    PeriodTotals totals_;
    TransactionLookups lookups_;
    PeriodSwipeMixin* swipe_ = nullptr;
    AutoSizeGroup* totalsTextGroup_ = nullptr;
    bool hasAnswer_ = false;
    bool failed_ = false;
    bool shown_ = false;
    int latestQuery_ = 0;
};
