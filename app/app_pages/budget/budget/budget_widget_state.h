#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "backend/supabase/database/tables/budget_multi_wallet_flat_view.h"
#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/input_view.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/budget/budget_progress/budget_progress_data.h"
#include "component/common/list_selection/list_selection.h"
#include "component/common/page_return/page_return_watch.h"
#include "services/connectivity/connectivity_mixin.h"

// The budget list: the user's budgets and income goals in the wallet scope, each as a
// card with its current period, what was counted so far and its categories. Cards can
// be selected by long press and deleted; the scope is the current wallet, the selected
// wallets, or every wallet. Reads the backend through the budget repository.
class BudgetWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY loadingChanged)
    Q_PROPERTY(bool online READ online NOTIFY loadingChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)
    Q_PROPERTY(bool showAll READ showAll NOTIFY scopeChanged)
    Q_PROPERTY(QString walletChipText READ walletChipText NOTIFY scopeChanged)
    Q_PROPERTY(bool walletsLoaded READ walletsLoaded NOTIFY scopeChanged)
    // The user's wallets as the wallet selection sheet lists them.
    Q_PROPERTY(QVariantList walletRows READ walletRows NOTIFY scopeChanged)

public:
    enum class CardKind { Budget, IncomeGoal, Neither };
    Q_ENUM(CardKind)
    enum class CardStatus { Within, Over, Neutral };
    Q_ENUM(CardStatus)

    explicit BudgetWidgetState(QObject* parent = nullptr);
    ~BudgetWidgetState() override;

    // The bar's share (clamped) and the percentage's ratio.
    static double _budgetSpentRatio(double spent, double budget);

    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    bool online() const { return hasNetworkConnection(); }
    QVariantList cards() const { return cards_; }
    bool selectionMode() const { return selection_.active(); }
    QString selectionText() const;
    bool showAll() const { return showAll_; }
    QString walletChipText() const;
    bool walletsLoaded() const { return wallets_ && !wallets_->isEmpty(); }
    QVariantList walletRows() const;
    const QList<BudgetMultiCatInputStruct>& records() const { return records_; }
    QList<qint64> selectedIds() const { return selection_.ids(); }

    Q_INVOKABLE void pageShown();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void _onLongPress(qint64 budgetId);
    Q_INVOKABLE void tapCard(int index);
    Q_INVOKABLE void editCard(int index);
    Q_INVOKABLE void _toggleSelectionMode();
    Q_INVOKABLE void _showDeleteBudgetsDialog();
    Q_INVOKABLE void setShowAll(bool on);
    // Whether the wallet chip may open the wallet selection sheet (the view opens it).
    Q_INVOKABLE bool openWalletSheet() const { return walletsLoaded(); }
    // After each change the sheet made: the categories and budgets of the new scope.
    Q_INVOKABLE void walletSelectionChanged();
    Q_INVOKABLE void walletSheetClosed();
    // The create-budget choice: "manual", "ai", or anything else for none.
    Q_INVOKABLE void createBudgetChosen(const QString& choice);
    Q_INVOKABLE void goBack();

    void _toggleSelection(qint64 budgetId);
    QCoro::Task<void> _reloadForWalletChange();
    // The latest load has finished (tests wait for it).
    QCoro::Task<void> _loadBudgetData();

signals:
    // A load started or ended, or the connection changed.
    void loadingChanged();
    // The cards changed.
    void listChanged();
    // Selection mode or the selected budgets changed.
    void selectionChanged();
    // The wallet scope or its wallets changed.
    void scopeChanged();

private:
    void _resetToSingleWalletScope();
    QCoro::Task<void> loadOpeningLists();
    QCoro::Task<void> loadCategories();
    QCoro::Task<void> deleteBudgets(QList<qint64> ids);
    void rebuildCards();
    QVariantMap cardOf(const BudgetMultiCatInputStruct& record) const;
    void pushAndReloadOnReturn(const QString& route, const QList<std::pair<QString, QString>>& query, bool slideUp);

    bool loading_ = false;
    bool failed_ = false;
    bool shown_ = false;
    bool showAll_ = false;
    int latestLoad_ = 0;
    ListSelection selection_;
    std::optional<QList<BudgetMultiWalletFlatViewRow>> budgetRows_;
    BudgetTransactionIndex transactionIndex_;
    QList<BudgetMultiCatInputStruct> records_;
    QVariantList cards_;
    std::optional<QList<WalletWithMembersRow>> wallets_;
    std::optional<QList<CategoryRow>> categories_;
    PageReturnWatch returnWatch_;
};
