/*
 * Lists the wallets that are not archived and turns a tap into a change of the selection in
 * FFAppState. tap() passes the row to selectSingle(), which replaces the selection, loads the
 * wallet's categories and asks the sheet to close, or to toggleMultiple(), which adds or removes
 * one wallet and compares currencies. rows() is computed on demand from shown_ and the app state,
 * so a change to either has to be followed by rowsChanged. tapping_ lets one tap run at a time,
 * and a locked wallet must pass _verifyWalletAccess() before it is selected.
 */
#include "component/wallet/wallet_selection/wallet_selection_widget_state.h"

#include <QJsonObject>
#include <QPointer>
#include <algorithm>
#include <limits>

#include "app_state.h"
#include "component/wallet/locked_wallet_access/locked_wallet_access.h"
#include "component/wallet/wallet_selection/make_current_wallet.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/wallet_strings.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "services/currency/main_currency_service.h"

namespace {
const QString kTag = QStringLiteral("[wallet selection]");
// Both texts go into the category query and into each entry's type, and comparison with kIncome
// decides which list is filled.
const QString kExpense = QStringLiteral("Expense");
const QString kIncome = QStringLiteral("Income");

// Rows without a position go after those with one, in the caller's order.
qint64 positionOf(const WalletWithMembersRow& row) {
    return row.sequence().value_or(std::numeric_limits<qint64>::max());
}

CategoryDataStruct categoryEntry(const CategoryRow& row, const QString& type) {
    CategoryDataStruct entry;
    entry.title = row.title().value_or(QString());
    entry.id = row.id();
    entry.type = type;
    if (row.iconImageUrl()) entry.iconImageUrl = *row.iconImageUrl();
    // A title Food with id 12 becomes Food(id:12), which keeps categories with equal titles apart.
    entry.titleAndId = entry.title() + QStringLiteral("(id:") + QString::number(row.id()) + QLatin1Char(')');
    return entry;
}
}  // namespace

WalletSelectionWidgetState::WalletSelectionWidgetState(QObject* parent)
    : QObject(parent), model_(std::make_shared<WalletSelectionModel>()) {
    model_->init(ModelContext());
    // The selected marks depend on the app state, which can change without a tap here.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &WalletSelectionWidgetState::rowsChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &WalletSelectionWidgetState::textsChanged);
}

WalletSelectionWidgetState::~WalletSelectionWidgetState() { model_->dispose(); }

// Gives back the rows as they were handed in, archived ones included, not the filtered and sorted
// list on screen.
QVariantList WalletSelectionWidgetState::walletList() const {
    QVariantList list;
    for (const WalletWithMembersRow& row : all_) list.append(row.data().toVariantMap());
    return list;
}

void WalletSelectionWidgetState::setWalletList(const QVariantList& rows) {
    QList<WalletWithMembersRow> list;
    for (const QVariant& row : rows) list.append(WalletWithMembersRow(QJsonObject::fromVariantMap(row.toMap())));
    setWalletRows(list);
}

void WalletSelectionWidgetState::setWalletRows(const QList<WalletWithMembersRow>& rows) {
    all_ = rows;
    shown_.clear();
    for (const WalletWithMembersRow& row : rows)
        if (!row.isArchived().value_or(false)) shown_.append(row);
    // The sort must be stable to keep ties in the caller's order: sequences 2, none, 1, none
    // become 1, 2 and then the two without one, the earlier first.
    std::stable_sort(shown_.begin(), shown_.end(), [](const auto& a, const auto& b) { return positionOf(a) < positionOf(b); });
    emit rowsChanged();
}

void WalletSelectionWidgetState::setAllowMixedCurrency(bool allow) {
    if (allow == allowMixedCurrency_) return;
    allowMixedCurrency_ = allow;
    emit allowMixedCurrencyChanged();
}

QVariantList WalletSelectionWidgetState::rows() const {
    const FFAppState& state = FFAppState::instance();
    QVariantList list;
    for (const WalletWithMembersRow& row : shown_) {
        const qint64 id = row.id().value_or(0);
        // In multiple mode a wallet is selected when its id is in the list; otherwise only the
        // current wallet is.
        const bool selected =
            state.multipleWalletMode() ? state.currentWalletIdList().contains(id) : id == state.currentWalletId();
        const QString name = row.name().value_or(QString());
        list.append(QVariantMap{
            {QStringLiteral("name"), name.isEmpty() ? AppStrings::wallet() : name},
            {QStringLiteral("currencyLine"),
             row.currencySymbol().value_or(QString()) + QLatin1Char(' ') + row.currencyCode().value_or(QString())},
            {QStringLiteral("isCredit"), row.type().value_or(QString()) == QLatin1String("credit")},
            {QStringLiteral("selected"), selected}});
    }
    return list;
}

QVariantMap WalletSelectionWidgetState::texts() const {
    return {{QStringLiteral("mismatchTitle"), WalletStrings::currencyMismatchTitle()},
            {QStringLiteral("mismatchMessage"), WalletStrings::currencyMismatchMessage()},
            {QStringLiteral("gotIt"), WalletStrings::gotIt()}};
}

void WalletSelectionWidgetState::tapWallet(int index) { startTask(tap(index), kTag); }

QCoro::Task<void> WalletSelectionWidgetState::tap(int index) {
    // The index counts the rows of shown_, the same order that rows() gives the view.
    if (tapping_ || index < 0 || index >= shown_.size()) co_return;
    QPointer<WalletSelectionWidgetState> self(this);
    tapping_ = true;
    // A copy, because setWalletRows() may replace shown_ while the tap is waiting.
    const WalletWithMembersRow row = shown_[index];
    try {
        if (FFAppState::instance().multipleWalletMode()) {
            co_await toggleMultiple(row);
        } else {
            co_await selectSingle(row);
        }
    } catch (...) {
        // Without this reset a failed tap would leave the flag set and every later tap would be
        // ignored. The exception itself goes on to the caller.
        if (self) tapping_ = false;
        throw;
    }
    if (self) tapping_ = false;
}

QCoro::Task<void> WalletSelectionWidgetState::selectSingle(WalletWithMembersRow row) {
    QPointer<WalletSelectionWidgetState> self(this);
    // Checked before anything is changed, so a refused wallet leaves the earlier selection as it
    // was.
    if (!co_await _verifyWalletAccess(row.isLocked().value_or(false))) co_return;
    if (!self) co_return;

    FFAppState& state = FFAppState::instance();
    state.setMultipleWalletMode(false);
    state.setSelectedWallets({}, {});
    emit rowsChanged();

    makeCurrentWallet(row);
    const qint64 walletId = state.currentWalletId();
    state.addSelectedWallet(walletId, row.name().value_or(QString()));
    emit rowsChanged();

    // loadCategories() appends to these lists, so the previous wallet's entries have to go first.
    state.setCategoryListExpense({});
    state.setCategoryListIncome({});
    // Both lists load at once; each fills its own list as it arrives.
    auto income = loadCategories(walletId, kIncome);
    auto expense = loadCategories(walletId, kExpense);
    // Both results are awaited before either is judged. If one list is missing, neither
    // walletChanged nor closeRequested is sent and the sheet stays open.
    const bool incomeLoaded = co_await std::move(income);
    const bool expenseLoaded = co_await std::move(expense);
    if (!self || !incomeLoaded || !expenseLoaded) co_return;
    emit rowsChanged();
    emit walletChanged();
    emit closeRequested();
}

// Fills the model's list and the app state's list for one type. A failed read is logged and
// reported as false instead of thrown, so the other type's load carries on.
QCoro::Task<bool> WalletSelectionWidgetState::loadCategories(qint64 walletId, QString type) {
    QPointer<WalletSelectionWidgetState> self(this);
    QList<CategoryRow> rows;
    try {
        rows = co_await RepositoryRegistry::instance().category().queryForWallet(walletId, type);
    } catch (const std::exception& e) {
        logLine(kTag, type + QStringLiteral(" categories failed to load: ") + QString::fromUtf8(e.what()));
        co_return false;
    }
    if (!self) co_return false;
    (type == kIncome ? model_->incomeCategories : model_->expenseCategories) = rows;
    FFAppState& state = FFAppState::instance();
    for (const CategoryRow& row : rows) {
        if (type == kIncome) {
            state.addToCategoryListIncome(categoryEntry(row, type));
        } else {
            state.addToCategoryListExpense(categoryEntry(row, type));
        }
    }
    co_return true;
}

QCoro::Task<void> WalletSelectionWidgetState::toggleMultiple(WalletWithMembersRow row) {
    QPointer<WalletSelectionWidgetState> self(this);
    FFAppState& state = FFAppState::instance();
    const qint64 id = row.id().value_or(0);
    const QString name = row.name().value_or(QString());

    // Removing a wallet needs neither the access check nor a matching currency.
    if (state.currentWalletIdList().contains(id)) {
        state.removeSelectedWallet(id);
        // With the last wallet gone the selection has no currency, and the next wallet added sets
        // it anew.
        if (state.currentWalletIdList().isEmpty()) {
            state.updateCurrencyStruct([](CurrencyDataStruct& c) {
                c.code = QString();
                c.symbol = QString();
            });
        }
    } else {
        const bool firstOfSelection = state.currentWalletIdList().isEmpty();
        // A wallet without a currency never matches the selection's.
        const bool otherCurrency =
            !row.currencyCode() || row.currencyCode()->toUpper() != state.currency().code().toUpper();
        // With EUR as the selection's currency, a row with eur passes because case is ignored,
        // while a USD row needs mixed currencies to be allowed. The first wallet of a selection
        // has nothing to match.
        if (!firstOfSelection && otherCurrency) {
            bool allowed = false;
            if (allowMixedCurrency_) allowed = co_await MainCurrencyService::instance().allowMixedWallet(state.currency(), QPointer<QObject>(this));
            if (!self) co_return;
            if (!allowed) {
                showMismatch();
                co_return;
            }
        }
        // Asked after the currency question, so a wallet that does not fit never leads to an
        // unlock request.
        if (!co_await _verifyWalletAccess(row.isLocked().value_or(false))) co_return;
        if (!self) co_return;
        // The list is read again instead of using firstOfSelection, since the selection may have
        // changed during the awaits above.
        if (state.currentWalletIdList().isEmpty()) {
            state.updateCurrencyStruct([&](CurrencyDataStruct& c) {
                c.code = row.currencyCode().value_or(QString());
                c.symbol = row.currencySymbol().value_or(QString());
            });
        }
        state.addSelectedWallet(id, name);
    }
    emit rowsChanged();
    emit walletChanged();
}

// A wallet that is not locked passes without any request; otherwise the answer of
// LockedWalletAccess decides.
QCoro::Task<bool> WalletSelectionWidgetState::_verifyWalletAccess(bool isLocked) {
    if (!isLocked) co_return true;
    co_return co_await LockedWalletAccess::instance().verify(QPointer<QObject>(this));
}

void WalletSelectionWidgetState::showMismatch() {
    mismatchShown_ = true;
    emit mismatchShownChanged();
}

void WalletSelectionWidgetState::closeMismatch() {
    // Closing a notice that is not shown sends no signal.
    if (!mismatchShown_) return;
    mismatchShown_ = false;
    emit mismatchShownChanged();
}
