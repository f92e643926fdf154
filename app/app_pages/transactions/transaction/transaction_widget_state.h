#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input_view.h"
#include "component/period/period_selection/period_kind.h"
#include "kivo/util/stream.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/off_thread_entries_reading.h"
#include "component/transactions/transaction_list/transaction_list_model.h"
#include "component/transactions/transaction_list/transaction_lookups.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "component/transactions/transaction_list/typed_text_index.h"

#include "kivo/widgets/auto_size_group.h"
#include "app_pages/transactions/transaction/bank_data_block_state.h"
#include "app_pages/transactions/transaction/bank_sync_strip_state.h"
#include "component/period/period_selection/period_swipe_mixin.h"

// The transactions tab: the selected wallets' transactions of the selected period,
// newest first and grouped by day, with the period totals, the in-page search, the
// period pills and swipe, selection with bulk delete, and the add button.
//
// The rows come from one live feed per key (user, period, wallets): a rebuild with an
// unchanged key keeps the running feed, a new key starts a new one and the previous
// rows stay on screen until it delivers. Typing in the search filters the delivered
// rows in memory.
class TransactionWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TransactionListModel* listModel READ listModel CONSTANT)
    Q_PROPERTY(PeriodSwipeMixin* swipe READ swipe CONSTANT)
    Q_PROPERTY(AutoSizeGroup* totalsTextGroup READ totalsTextGroup CONSTANT)
    // The block of a wallet linked straight to a bank-data account, with its import.
    Q_PROPERTY(BankDataBlockState* bankData READ bankData CONSTANT)
    Q_PROPERTY(BankSyncStripState* bankStrip READ bankStrip CONSTANT)
    Q_PROPERTY(bool hasList READ hasList NOTIFY loadingChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool isSearchOpen READ isSearchOpen NOTIFY searchChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchChanged)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionBarText READ selectionBarText NOTIFY selectionChanged)
    Q_PROPERTY(QString walletChipText READ walletChipText NOTIFY walletsChanged)
    Q_PROPERTY(bool hasMultipleWallets READ hasMultipleWallets NOTIFY walletsChanged)
    Q_PROPERTY(bool showEditWallet READ showEditWallet NOTIFY walletsChanged)
    Q_PROPERTY(bool multipleWalletMode READ multipleWalletMode NOTIFY walletsChanged)
    Q_PROPERTY(QString multiWalletPillText READ multiWalletPillText NOTIFY walletsChanged)
    Q_PROPERTY(PeriodKinds::PeriodKind periodKind READ periodKind NOTIFY periodChanged)
    Q_PROPERTY(QString periodLabel READ periodLabel NOTIFY periodChanged)
    Q_PROPERTY(QString periodIcon READ periodIcon NOTIFY periodChanged)
    Q_PROPERTY(QString periodValueText READ periodValue NOTIFY periodChanged)
    Q_PROPERTY(QString expenseText READ expenseText NOTIFY totalsChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY totalsChanged)
    Q_PROPERTY(QString netText READ netText NOTIFY totalsChanged)
    // Combined totals that hold amounts no rate converted, and the note that says so.
    Q_PROPERTY(bool totalsIncomplete READ totalsIncomplete NOTIFY totalsChanged)
    Q_PROPERTY(QString totalsIncompleteText READ totalsIncompleteText NOTIFY totalsChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY searchChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY searchChanged)
    Q_PROPERTY(bool showOfflineBanner READ showOfflineBanner NOTIFY loadingChanged)
    // The wallet rows the wallet selection sheet offers, each as its column map.
    Q_PROPERTY(QVariantList walletRows READ walletRows NOTIFY walletsChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY loadingChanged)
public:
    explicit TransactionWidgetState(QObject* parent = nullptr);
    ~TransactionWidgetState() override;

    TransactionListModel* listModel() { return &model_; }
    PeriodSwipeMixin* swipe() const { return swipe_; }
    AutoSizeGroup* totalsTextGroup() const { return _totalsTextGroup; }
    BankDataBlockState* bankData() const { return bankData_; }
    BankSyncStripState* bankStrip() const { return bankStrip_; }

    // The view holds a list (an empty one counts); before the first delivery and after
    // a feed error the body is the loading view.
    bool hasList() const { return hasList_; }
    bool isLoading() const { return _isLoading; }
    bool isSearchOpen() const { return _isSearchOpen; }
    QString searchText() const { return _searchText; }
    bool isSelectionMode() const { return _isSelectionMode; }
    int selectedCount() const { return int(_selectedIds.size()); }
    QString selectionBarText() const;
    QString walletChipText() const;
    bool _hasMultipleWallets() const { return lookups_.wallets && lookups_.wallets->size() >= 2; }
    bool hasMultipleWallets() const { return _hasMultipleWallets(); }
    bool showEditWallet() const;
    bool multipleWalletMode() const;
    QString multiWalletPillText() const;
    PeriodKind periodKind() const;
    QString periodLabel() const;
    QString periodIcon() const;
    QString periodValue() const;
    QString expenseText() const;
    QString incomeText() const;
    QString netText() const;
    QString emptyTitle() const;
    QString emptyText() const;
    bool showOfflineBanner() const;
    QVariantList walletRows() const;
    bool refreshing() const { return refreshing_; }

    // Called once by the view when it is first shown: logs the screen and starts the
    // loads of the page after the first frame.
    Q_INVOKABLE void pageShown();

    // Header.
    Q_INVOKABLE void openSearch();
    Q_INVOKABLE void setSearchText(const QString& text);
    Q_INVOKABLE void _closeSearch();
    Q_INVOKABLE void openCalendar();
    Q_INVOKABLE bool tapWalletChip();  // true when the wallet sheet may open
    // The wallet selection sheet changed the selection.
    Q_INVOKABLE void walletSelectionChanged();
    Q_INVOKABLE void openWalletSettings();
    Q_INVOKABLE void pressAddButton();
    Q_INVOKABLE void tapMultipleWalletPill();
    Q_INVOKABLE void refreshTransactions();

    // Period pills (the sheets and pickers give their results here).
    // The sheet gives the stored number of the kind (1 to 6).
    Q_INVOKABLE void choosePeriodKind(int kind);
    // The value pill opens the chooser of the kind; what it picks is stored and shown.
    Q_INVOKABLE void tapPeriodValue();
    void confirmRange(const QDateTime& start, const QDateTime& end);
    Q_INVOKABLE void _navigatePeriod(bool forward);

    // List rows, by their index in the list.
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE void _onLongPress(int index);
    Q_INVOKABLE void _toggleSelection(int index);
    Q_INVOKABLE void _toggleSelectionMode();
    Q_INVOKABLE void _showDeleteDialog();
    // The totals strip's tap: the figures the spending-details card shows.
    Q_INVOKABLE QVariantMap spendingDetails() const;

    // The feed's cache key for the current user, period and wallets.
    QString _inputPeriodKey() const;
    const TransactionListRows& filteredEntries() const { return filtered_; }
    const TransactionLookups& lookups() const { return lookups_; }
    PeriodTotals totals() const { return totals_; }
    bool totalsIncomplete() const { return totals_.incomplete; }
    QString totalsIncompleteText() const;
    int feedsStarted() const { return feedsStarted_; }

    // A list of rows from the feed (or a refresh) arrives. Up to kRowsReadAtOnce rows are
    // read at once; a longer list is read away from the UI thread (isReadingRows()), its
    // first kRowsShownFirst rows shown meanwhile when the list shows nothing of the feed.
    void _onFeedRows(const QList<InputViewRow>& rows);
    static constexpr int kRowsReadAtOnce = 2000;
    static constexpr int kRowsShownFirst = 200;
    bool isReadingRows() const { return reading_.isReading(); }

    // The bulk delete of the chosen rows and their linked legs, pair by pair; a pair
    // goes together or not at all. A failure stops the run and is shown.
    QCoro::Task<bool> deleteChosen(TransactionListRows chosen);

signals:
    // The body between the loading view and the list, the refresh and the offline banner.
    void loadingChanged();
    // The search field, its text and the empty list's texts that follow it.
    void searchChanged();
    void selectionChanged();
    // The wallet chip, the wallet sheet and the multiple-wallet pill.
    void walletsChanged();
    void periodChanged();
    // The totals strip: the shown rows or the money format changed.
    void totalsChanged();
    void bulkDeleteFinished(bool ok);

private:
    void rebuild();
    void onAppStateChanged();
    void _watchInputView(bool restart = false);
    void onFeedError(std::exception_ptr error);
    // The delivery's entries become the list; `totalsCurrency` is what they were
    // converted into for the totals (none: not converted).
    void takeEntries(QList<TransactionListEntry> entries, std::optional<QString> totalsCurrency);
    // The shown rows, totals and list anew; `entriesChanged`: over another delivery.
    void refilter(bool entriesChanged = false);
    void syncLoadingFlag();
    QCoro::Task<void> startUp();
    QCoro::Task<void> loadWallets();
    QCoro::Task<void> reloadWalletsAfterSettings();
    QCoro::Task<void> openWalletSettingsTask();
    QCoro::Task<void> _tapPeriodValue();
    QCoro::Task<void> refreshTask();
    QCoro::Task<void> addButtonTask();
    void selectFirstWallet(bool resetSelection);
    QString formatTotal(double value) const;
    QString totalsSymbol() const;

    TransactionListModel model_;
    PeriodSwipeMixin* swipe_ = nullptr;
    AutoSizeGroup* _totalsTextGroup = nullptr;
    BankDataBlockState* bankData_ = nullptr;
    BankSyncStripState* bankStrip_ = nullptr;

    QString _inputStreamKey;
    std::optional<Subscription<QList<InputViewRow>>> feed_;
    std::optional<QList<InputViewRow>> _lastInputRows;
    QList<TransactionListEntry> entries_;
    OffThreadEntriesReading reading_;
    std::optional<QString> entriesTotalsCurrency_;  // what entries_ were converted into for the totals
    TransactionListRows wholeRows_;  // entries_ as a list's rows, made again when they change
    std::optional<TypedTextIndex> searchIndex_;  // of entries_, made at the first search over them
    TransactionListRows filtered_;
    PeriodTotals totals_;
    bool _isLoading = false;
    int feedsStarted_ = 0;

    TransactionLookups lookups_;
    bool _isSearchOpen = false;
    QString _searchText;
    bool _isSelectionMode = false;
    QList<qint64> _selectedIds;  // in the order they were added
    std::optional<QDateTime> _pickedDay;
    std::optional<QDateTime> _pickedMonth;
    bool shown_ = false;
    bool hasList_ = false;
    bool refreshing_ = false;
    QString listSignature_;
};
