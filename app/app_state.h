#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/amount_format_struct.h"
#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/currency_data_struct.h"
#include "backend/schema/structs/current_wallet_struct.h"
#include "backend/schema/structs/preference_struct.h"

class PreferencesStore;
class QQmlEngine;
class QJSEngine;

// The fields, as X(type, name, Name, default, exposure). Exposure QML makes the field a
// read-only property that QML views bind to; CPP keeps it to C++ (records, lists and
// optional dates, which views get from their page state). Persisted fields live in the
// preferences store under "ff_" + name and are listed in the order they are loaded.
#define FF_APP_STATE_PERSISTED_FIELDS(X)                                                                          \
    X(QList<CategoryDataStruct>, defaultCategoryExpense, DefaultCategoryExpense, defaultExpenseCategories(), CPP) \
    X(QList<CategoryDataStruct>, defaultCategoryIncome, DefaultCategoryIncome, defaultIncomeCategories(), CPP)    \
    X(QDateTime, monthPickerStarting, MonthPickerStarting, atMs(1704027600000LL), QML)                            \
    X(QDateTime, monthPickerEnding, MonthPickerEnding, atMs(1830257940000LL), QML)                                \
    X(CurrencyDataStruct, currency, Currency, CurrentWalletStruct::defaultCurrency(), CPP)                                                 \
    X(int, homePageSelectedStats, HomePageSelectedStats, 3, QML)                                                  \
    X(QList<qint64>, currentWalletIdList, CurrentWalletIdList, {}, CPP)                                           \
    X(std::optional<QDateTime>, selectedMonthState, SelectedMonthState, atMs(1735650000000LL), CPP)               \
    X(QDateTime, selectedYearState, SelectedYearState, atMs(1735650000000LL), QML)                                \
    X(int, colorTheme, ColorTheme, 2, QML)                                                                        \
    X(QDateTime, selectedWeekState, SelectedWeekState, atMs(1735650000000LL), QML)                                \
    X(std::optional<QDateTime>, selectedDayState, SelectedDayState, atMs(1735650000000LL), CPP)                   \
    X(std::optional<QDateTime>, selectedStartCustom, SelectedStartCustom, atMs(1735650000000LL), CPP)             \
    X(std::optional<QDateTime>, selectedEndCustom, SelectedEndCustom, atMs(1738328340000LL), CPP)                 \
    X(bool, multipleWalletMode, MultipleWalletMode, false, QML)                                                   \
    X(bool, manualTransactionMode, ManualTransactionMode, false, QML)                                             \
    X(PreferenceStruct, preference, Preference, defaultPreference(), CPP)                                         \
    X(bool, budgetShowAll, BudgetShowAll, false, QML)                                                             \
    X(bool, homeShowBudgets, HomeShowBudgets, true, QML)                                                          \
    X(bool, askedNotification, AskedNotification, false, QML)                                                     \
    X(int, dovraMoodId, DovraMoodId, 4, QML)                                                                      \
    X(QString, dovraPersonality, DovraPersonality, {}, QML)                                                       \
    X(QString, dovraResponseTone, DovraResponseTone, {}, QML)                                                     \
    X(bool, dovraMemoryDecided, DovraMemoryDecided, false, QML)                                                   \
    X(bool, dovraMemoryEnabled, DovraMemoryEnabled, false, QML)                                                   \
    X(int, usedImageTransaction, UsedImageTransaction, 0, QML)                                                    \
    X(AmountFormatStruct, amountFormat, AmountFormat, defaultAmountFormat(), CPP)                                 \
    X(bool, savingsHideCompleted, SavingsHideCompleted, false, QML)                                               \
    X(bool, debtHideCompleted, DebtHideCompleted, false, QML)                                                     \
    X(bool, loanHideCompleted, LoanHideCompleted, false, QML)                                                     \
    X(bool, showLineChart, ShowLineChart, true, QML)                                                              \
    X(bool, showTotalBalance, ShowTotalBalance, true, QML)                                                        \
    X(bool, showSavings, ShowSavings, true, QML)                                                                  \
    X(bool, widgetPromoShown, WidgetPromoShown, false, QML)                                                       \
    X(bool, bankSyncPromoDone, BankSyncPromoDone, false, QML)                                                     \
    X(qint64, bankSyncPromoSnoozedUntil, BankSyncPromoSnoozedUntil, 0, QML)                                       \
    X(bool, appLockEnabled, AppLockEnabled, false, QML)

// Memory only: every start begins from these defaults.
#define FF_APP_STATE_TRANSIENT_FIELDS(X)                                                                 \
    X(QList<CategoryDataStruct>, categoryListExpense, CategoryListExpense, {}, CPP)                      \
    X(int, expenseLoopIndex, ExpenseLoopIndex, 0, QML)                                                   \
    X(int, expenseLoopCount, ExpenseLoopCount, 0, QML)                                                   \
    X(QList<CategoryDataStruct>, categoryListIncome, CategoryListIncome, {}, CPP)                        \
    X(int, incomeLoopIndex, IncomeLoopIndex, 0, QML)                                                     \
    X(int, incomeLoopCount, IncomeLoopCount, 0, QML)                                                     \
    X(QList<CategoryDataStruct>, selectedCategoryExpense, SelectedCategoryExpense, {}, CPP)              \
    X(QList<CategoryDataStruct>, selectedCategoryIncome, SelectedCategoryIncome, {}, CPP)                \
    X(QStringList, currentWalletNameList, CurrentWalletNameList, {}, QML)                                \
    X(CurrencyDataStruct, tempSelectedCurrency, TempSelectedCurrency, CurrentWalletStruct::defaultCurrency(), CPP)                \
    X(bool, noticeClosed, NoticeClosed, false, QML)                                                      \
    X(QString, importMissingCategories, ImportMissingCategories, {}, QML)                                \
    X(int, importSkippedRows, ImportSkippedRows, 0, QML)                                                 \
    X(QString, importStatus, ImportStatus, QStringLiteral("IMPORT_ERROR"), QML)                          \
    X(QDateTime, calendarSelectedMonth, CalendarSelectedMonth, atMs(1735650000000LL), QML)               \
    X(bool, walletInvitePending, WalletInvitePending, false, QML)                                        \
    X(bool, isInvited, IsInvited, false, QML)                                                            \
    X(QString, walletInviteId, WalletInviteId, {}, QML)                                                  \
    X(QList<qint64>, availableWalletIdList, AvailableWalletIdList, {}, CPP)                              \
    X(int, walletLoopIndex, WalletLoopIndex, 0, QML)                                                     \
    X(QDateTime, reminderTime, ReminderTime, defaultReminderTime(), QML)                                 \
    X(bool, aiInputDisabled, AiInputDisabled, false, QML)                                                \
    X(QDateTime, savingsPeriodStart, SavingsPeriodStart, atMs(1756692000000LL), QML)                     \
    X(QDateTime, budgetPeriodStart, BudgetPeriodStart, atMs(1756692000000LL), QML)                       \
    X(QDateTime, budgetPeriodEnd, BudgetPeriodEnd, atMs(1756692000000LL), QML)                           \
    X(QString, challengeInviteId, ChallengeInviteId, {}, QML)                                            \
    X(bool, challengeInvitePending, ChallengeInvitePending, false, QML)                                  \
    X(QString, amountText, AmountText, QStringLiteral("0"), QML)

// The record fields that get an "update...Struct" member.
#define FF_APP_STATE_RECORD_FIELDS(X)                          \
    X(CurrencyDataStruct, currency, Currency)                  \
    X(PreferenceStruct, preference, Preference)                \
    X(AmountFormatStruct, amountFormat, AmountFormat)          \
    X(CurrencyDataStruct, tempSelectedCurrency, TempSelectedCurrency)

// The list fields that get the list mutators.
#define FF_APP_STATE_LIST_FIELDS(X)                                       \
    X(CategoryDataStruct, defaultCategoryExpense, DefaultCategoryExpense) \
    X(CategoryDataStruct, defaultCategoryIncome, DefaultCategoryIncome)   \
    X(qint64, currentWalletIdList, CurrentWalletIdList)                   \
    X(CategoryDataStruct, categoryListExpense, CategoryListExpense)       \
    X(CategoryDataStruct, categoryListIncome, CategoryListIncome)         \
    X(CategoryDataStruct, selectedCategoryExpense, SelectedCategoryExpense) \
    X(CategoryDataStruct, selectedCategoryIncome, SelectedCategoryIncome) \
    X(QString, currentWalletNameList, CurrentWalletNameList)              \
    X(qint64, availableWalletIdList, AvailableWalletIdList)

#define FF_APP_STATE_PROPERTY_QML(Type, name) Q_PROPERTY(Type name READ name NOTIFY changed)
#define FF_APP_STATE_PROPERTY_CPP(Type, name)
#define FF_APP_STATE_PROPERTY(Type, name, Name, Default, Exposure) FF_APP_STATE_PROPERTY_##Exposure(Type, name)

#define FF_APP_STATE_ACCESSORS(Type, name, Name, Default, Exposure) \
    const Type& name() const { return name##_; }                    \
    void set##Name(const Type& value);

#define FF_APP_STATE_MEMBER(Type, name, Name, Default, Exposure) Type name##_ = Default;

// Back to the default; a persisted field also loses its stored value.
#define FF_APP_STATE_RESETTER(Type, name, Name, Default, Exposure) void reset##Name();

#define FF_APP_STATE_RECORD_UPDATER(Type, name, Name) void update##Name##Struct(const std::function<void(Type&)>& change);

// Index-based members ignore an index outside the list rather than failing.
#define FF_APP_STATE_LIST_MUTATORS(Item, name, Name)                                        \
    void addTo##Name(const Item& item);                                                     \
    void removeFrom##Name(const Item& item);                                                \
    void removeAtIndexFrom##Name(qsizetype index);                                          \
    void update##Name##AtIndex(qsizetype index, const std::function<Item(Item)>& change); \
    void insertAtIndexIn##Name(qsizetype index, const Item& item);

// The app-wide state: the current wallet and selections, the home period, display
// switches, the assistant settings, and working values that pages hand to each other.
// Setters only assign (and write persisted fields to the preferences store); update()
// is the one call that tells listeners, so a page makes all its changes, then notifies.
class FFAppState : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FFAppState)
    QML_SINGLETON
    FF_APP_STATE_PERSISTED_FIELDS(FF_APP_STATE_PROPERTY)
    FF_APP_STATE_TRANSIENT_FIELDS(FF_APP_STATE_PROPERTY)
    Q_PROPERTY(qint64 currentWalletId READ currentWalletId NOTIFY changed)
    Q_PROPERTY(QString currentWalletName READ currentWalletName NOTIFY changed)

public:
    // The one instance of the process, made on first use with every default.
    static FFAppState& instance();
    // A state holding every default, not loaded yet; a test installs one in place of
    // the instance to stand for a new process (nullptr resets).
    static std::unique_ptr<FFAppState> createFresh();
    static void install(std::unique_ptr<FFAppState> state);
    // QML's FFAppState: the instance, kept by C++.
    static FFAppState* create(QQmlEngine*, QJSEngine*);

    // Opens the preferences store and loads every persisted field; a stored value that
    // cannot be read leaves only its own field at the default.
    QCoro::Task<void> initializePersistedState();

    // Runs the change, then notifies every listener (also for an empty change).
    void update(const std::function<void()>& change = {});

    // Clears what belongs to one user when another user signs in or the user signs out
    // (an empty id), so nothing of one user shows to the next. The same user signing
    // in again keeps everything.
    void resetForUser(const QString& userId);

    FF_APP_STATE_PERSISTED_FIELDS(FF_APP_STATE_ACCESSORS)
    FF_APP_STATE_TRANSIENT_FIELDS(FF_APP_STATE_ACCESSORS)
    FF_APP_STATE_RECORD_FIELDS(FF_APP_STATE_RECORD_UPDATER)
    FF_APP_STATE_LIST_FIELDS(FF_APP_STATE_LIST_MUTATORS)

    const CurrentWalletStruct& currentWallet() const { return currentWallet_; }
    void setCurrentWallet(const CurrentWalletStruct& wallet);
    void updateCurrentWalletStruct(const std::function<void(CurrentWalletStruct&)>& change);
    qint64 currentWalletId() const { return currentWallet_.id(); }
    QString currentWalletName() const { return currentWallet_.name(); }
    // Several wallets are viewed together (multi-wallet mode with two or more
    // selected): their totals are then combined in the main currency.
    bool walletsViewedTogether() const { return multipleWalletMode() && currentWalletIdList().size() >= 2; }
    // Each replaces the wallet by one with the given id (name) and the current name
    // (id) and currency, and writes the legacy key beside the record.
    void setCurrentWalletId(qint64 id);
    void setCurrentWalletName(const QString& name);

    // The selected wallets: ids (persisted) and names (memory only) change together, so
    // the two lists stay parallel. A name goes with the id at the same position.
    void setSelectedWallets(const QList<qint64>& ids, const QStringList& names);
    void addSelectedWallet(qint64 id, const QString& name);
    void removeSelectedWallet(qint64 id);
    // Keeps the selected wallets whose ids are available, in their order; true when
    // some were dropped.
    bool keepSelectedWallets(const QList<qint64>& availableIds);

    static QList<CategoryDataStruct> defaultExpenseCategories();
    static QList<CategoryDataStruct> defaultIncomeCategories();

signals:
    void changed();

private:
    // Private, so QML takes the instance through create() instead of making its own.
    FFAppState() = default;

    static QDateTime atMs(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); }
    static PreferenceStruct defaultPreference();
    static AmountFormatStruct defaultAmountFormat();
    static QDateTime defaultReminderTime();

    FF_APP_STATE_PERSISTED_FIELDS(FF_APP_STATE_RESETTER)
    FF_APP_STATE_TRANSIENT_FIELDS(FF_APP_STATE_RESETTER)
    void clearUserFields();
    void loadCurrentWallet();
    void writeCurrentWallet();
    template <class T>
    void persist(const QString& key, const T& value);
    void forget(const QString& key);

    PreferencesStore* prefs_ = nullptr;
    std::optional<QString> userId_;  // whose data the fields hold, while no store is open
    FF_APP_STATE_PERSISTED_FIELDS(FF_APP_STATE_MEMBER)
    FF_APP_STATE_TRANSIENT_FIELDS(FF_APP_STATE_MEMBER)
    CurrentWalletStruct currentWallet_ = defaultCurrentWallet();
    static CurrentWalletStruct defaultCurrentWallet();
};
