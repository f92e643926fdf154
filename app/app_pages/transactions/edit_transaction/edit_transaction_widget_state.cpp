/*
 * Fills the edit form from one stored transaction, lets the user move it to another wallet and
 * writes the changes back to the same row. setTransaction and setAvailableWallet have to run
 * before start, which looks up the row's wallet in the list and announces the filled fields before
 * the wallet's categories load. row_ keeps the values as loaded, and saving compares against them
 * to decide whether the stored amount still holds, whether old currency columns must be cleared
 * and whether the category was corrected.
 */
#include "app_pages/transactions/edit_transaction/edit_transaction_widget_state.h"

#include <QPointer>
#include <algorithm>

#include "app_state.h"
#include "component/category/categorisation_rules/categorisation_rule_service.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "repositories/chat_history_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[TxnForm]");

// Reads every column the form uses once, so a row of the wrong shape is refused
// here instead of failing later in a getter.
bool readableRow(const InputViewRow& row) {
    // The getters are called only for the exceptions they may throw, and the casts to void drop
    // the values. One throw makes the whole row unreadable.
    try {
        (void)row.id(), (void)row.item(), (void)row.note(), (void)row.amount(), (void)row.originalAmount();
        (void)row.originalCurrency(), (void)row.exchangeRate(), (void)row.walletId(), (void)row.walletCurrencyCode();
        (void)row.walletCurrencySymbol(), (void)row.date(), (void)row.categoryId(), (void)row.categoryTitle();
        (void)row.categoryType(), (void)row.iconImageUrl(), (void)row.subcategoryId(), (void)row.subcategoryTitle();
        (void)row.imageUrl();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool readableWallet(const WalletWithMembersRow& wallet) {
    try {
        (void)wallet.id(), (void)wallet.name(), (void)wallet.currencyCode(), (void)wallet.currencySymbol();
        (void)wallet.sequence();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the raw column map, so a missing or non-text value gives an empty string, and writeRow
// then turns to the server id.
QString clientUuidOf(const InputViewRow& row) {
    const QJsonValue uuid = row.data().value(QStringLiteral("client_uuid"));
    return uuid.isString() ? uuid.toString() : QString();
}

}  // namespace

EditTransactionWidgetState::EditTransactionWidgetState(QObject* parent) : TransactionFormState(parent) {}

void EditTransactionWidgetState::setTransaction(const QVariantMap& data) {
    InputViewRow row(QJsonObject::fromVariantMap(data));
    if (!readableRow(row)) {
        logLine(kTag, QStringLiteral("the transaction to edit could not be read"));
        // An empty row makes hasTransaction false and keeps a transaction set earlier from staying
        // on the form.
        row = InputViewRow(QJsonObject());
    }
    row_ = row;
    const std::optional<QString> original = row_.originalCurrency();
    const QString walletCode = row_.walletCurrencyCode().value_or(QString()).toUpper();
    entryCurrency_.reset();
    customRate_.reset();
    usesSavedRate_ = false;
    // A foreign entry has both original columns and a currency other than the wallet's. In a EUR
    // wallet, an original 20 USD at rate 0.9 sets USD and 0.9 and shows 20, while an original
    // currency of "eur" counts as a plain entry because both codes are compared in upper case.
    if (original && row_.originalAmount() && original->toUpper() != walletCode) {
        entryCurrency_ = original->toUpper();
        customRate_ = row_.exchangeRate();
        usesSavedRate_ = customRate_.has_value();
    }
    amountFieldValue_ = cleanSupabaseNumber(entryCurrency_ ? row_.originalAmount() : row_.amount());
    itemText_ = row_.item().value_or(QString());
    noteText_ = row_.note().value_or(QString());
    emit transactionChanged();
    announceAll();
}

QVariantList EditTransactionWidgetState::availableWallet() const {
    QVariantList list;
    for (const WalletWithMembersRow& wallet : wallets_) list.append(wallet.data().toVariantMap());
    return list;
}

void EditTransactionWidgetState::setAvailableWallet(const QVariantList& wallets) {
    wallets_.clear();
    for (const QVariant& entry : wallets) {
        WalletWithMembersRow wallet(QJsonObject::fromVariantMap(entry.toMap()));
        if (readableWallet(wallet)) wallets_.append(wallet);
    }
    // Wallets without a sequence go last, in the order given.
    std::stable_sort(wallets_.begin(), wallets_.end(), [](const WalletWithMembersRow& a, const WalletWithMembersRow& b) {
        // An absent sequence counts as the largest number, so 2, none, 1 come out as 1, 2, none.
        return a.sequence().value_or(std::numeric_limits<qint64>::max()) <
               b.sequence().value_or(std::numeric_limits<qint64>::max());
    });
    emit walletsChanged();
}

void EditTransactionWidgetState::setChatHistory(const QVariantMap& row) {
    chatHistory_ = QJsonObject::fromVariantMap(row);
    emit chatHistoryChanged();
}

QVariantList EditTransactionWidgetState::walletChips() const {
    QVariantList chips;
    const std::optional<qint64> selected = selectedWalletId();
    for (const WalletWithMembersRow& wallet : wallets_) {
        const QString name = wallet.name().value_or(QString());
        // Checking selected first matters for a wallet without an id: two empty ids compare equal,
        // and its chip would otherwise look chosen when no wallet is.
        chips.append(QVariantMap{{QStringLiteral("id"), wallet.id().value_or(0)},
                                 {QStringLiteral("name"), name.isEmpty() ? QStringLiteral("name") : name},
                                 {QStringLiteral("selected"), selected && wallet.id() == selected}});
    }
    return chips;
}

std::optional<qint64> EditTransactionWidgetState::selectedWalletId() const {
    return selectedWallet_ ? selectedWallet_->id() : std::nullopt;
}

void EditTransactionWidgetState::start() {
    selectedDate_ = row_.date();
    CategoryDataStruct category;
    category.title = row_.categoryTitle().value_or(QString());
    category.id = row_.categoryId().value_or(0);
    category.type = row_.categoryType().value_or(QString());
    const QString icon = row_.iconImageUrl().value_or(QString());
    if (!icon.isEmpty()) category.iconImageUrl = icon;
    selectedCategory_ = category;
    selectedWallet_.reset();
    for (const WalletWithMembersRow& wallet : wallets_) {
        // A row without a wallet id must match nothing, though an empty id equals another empty
        // id. With no match, currency, symbol and target wallet come from the row.
        if (row_.walletId() && wallet.id() == row_.walletId()) {
            selectedWallet_ = wallet;
            break;
        }
    }
    if (row_.categoryType()) transactionType_ = *row_.categoryType();
    imageUrl_ = row_.imageUrl();
    if (row_.subcategoryId()) {
        SubcategoryDataStruct subcategory;
        subcategory.title = row_.subcategoryTitle().value_or(QString());
        subcategory.id = *row_.subcategoryId();
        selectedSubcategory_ = subcategory;
    }
    // Makes the same choice as setTransaction: a foreign entry is edited in its original currency.
    // Fifteen significant digits hide binary noise, so 0.30000000000000004 is typed in as 0.3.
    const std::optional<double> typed = entryCurrency_ ? row_.originalAmount() : row_.amount();
    if (typed) setTypedAmount(QString::number(*typed, 'g', 15));
    emit walletsChanged();
    announceAll();
    startTask(loadWalletCategories(row_.walletId().value_or(0), true), kTag);
}

void EditTransactionWidgetState::selectWallet(qint64 walletId) { startTask(runSelectWallet(walletId), kTag); }

// Works in two steps: wallet, currency and rate change at once, the category only after the new
// wallet's categories have loaded. An id that is not in wallets_ changes nothing.
QCoro::Task<void> EditTransactionWidgetState::runSelectWallet(qint64 walletId) {
    const auto tapped = std::find_if(wallets_.cbegin(), wallets_.cend(),
                                     [walletId](const WalletWithMembersRow& w) { return w.id() == walletId; });
    if (tapped == wallets_.cend()) co_return;
    const QString previous = walletCurrency();
    selectedWallet_ = *tapped;
    // A rate belongs to one pair of currencies, so it survives a move between wallets of the same
    // currency only. A USD entry moved from a EUR to a USD wallet stops being foreign; moved to a
    // GBP wallet it stays in USD but loses its rate.
    if (walletCurrency() != previous) {
        customRate_.reset();
        usesSavedRate_ = false;
        if (entryCurrency_ == walletCurrency()) entryCurrency_.reset();
    }
    // The category set below is the form's choice and not the user's; with the flag left on,
    // afterWrite could learn a rule from it.
    categoryPickedByHand_ = false;
    selectedSubcategory_.reset();
    emit walletsChanged();
    emit amountChanged();  // the wallet currency, and with it the rate
    emit categoryChanged();

    // The form can be closed while the categories load, so no member is touched after the wait
    // until this pointer has been checked.
    QPointer<EditTransactionWidgetState> self = this;
    co_await loadWalletCategories(walletId, false);
    if (!self) co_return;
    // A moved transaction starts with the new wallet's first expense category.
    const QList<CategoryDataStruct>& expense = FFAppState::instance().categoryListExpense();
    CategoryDataStruct first;
    if (!expense.isEmpty()) {
        first.title = expense.first().title();
        first.id = expense.first().id();
        first.iconImageUrl = expense.first().iconImageUrl();
    }
    first.type = QStringLiteral("Expense");
    selectedCategory_ = first;
    emit categoryChanged();
}

QString EditTransactionWidgetState::amountHint() const {
    return isForeignEntry() ? *entryCurrency_ : row_.walletCurrencySymbol().value_or(QString());
}

// Gives upper case, as setTransaction does for entryCurrency_, because the two are compared
// directly. The row's code is used when no wallet is chosen or the chosen one has none.
QString EditTransactionWidgetState::walletCurrency() const {
    if (selectedWallet_ && selectedWallet_->currencyCode()) return selectedWallet_->currencyCode()->toUpper();
    return row_.walletCurrencyCode().value_or(QString()).toUpper();
}

QString EditTransactionWidgetState::walletSymbol() const {
    if (selectedWallet_ && selectedWallet_->currencySymbol()) return *selectedWallet_->currencySymbol();
    return row_.walletCurrencySymbol().value_or(QString());
}

// Without a chosen wallet (the row's wallet is not among those offered), the
// transaction stays in the wallet it is in.
qint64 EditTransactionWidgetState::targetWalletId() const {
    if (const std::optional<qint64> id = selectedWalletId()) return *id;
    return row_.walletId().value_or(0);
}

QDateTime EditTransactionWidgetState::dateWhenNeverPicked() const { return row_.date().value_or(QDateTime()); }

RateSource EditTransactionWidgetState::rateSource() const {
    // customRate_ also holds a rate loaded from the row, so the flag is tested first; otherwise a
    // stored rate would be reported as the user's.
    if (usesSavedRate_) return RateSource::saved;
    return customRate_ ? RateSource::user : RateSource::market;
}

// A row with 20 USD, rate 0.9184 and amount 18.37 keeps 18.37, although 20 times 0.9184 is 18.368.
// A new currency, rate or typed amount leaves the sum to the base class.
double EditTransactionWidgetState::storedAmount(double entered, bool foreign, std::optional<double> rate) const {
    // An unchanged foreign entry keeps the amount it was stored with, even where the
    // stored rate times the typed amount would round differently.
    if (foreign && row_.amount() && entryCurrency_ == row_.originalCurrency().value_or(QString()).toUpper() &&
        rate == row_.exchangeRate() && std::optional<double>(entered) == row_.originalAmount())
        return *row_.amount();
    return TransactionFormState::storedAmount(entered, foreign, rate);
}

// When foreign is true, both rate and entryCurrency_ must hold a value, since they are
// dereferenced here.
QCoro::Task<void> EditTransactionWidgetState::writeRow(double amount, double entered, bool foreign,
                                                       std::optional<double> rate) {
    QJsonObject change{{QStringLiteral("item"), itemText_}, {QStringLiteral("amount"), amount}};
    if (foreign) {
        change.insert(QStringLiteral("original_amount"), entered);
        change.insert(QStringLiteral("original_currency"), *entryCurrency_);
        change.insert(QStringLiteral("exchange_rate"), *rate);
    } else if (row_.originalCurrency()) {
        // An entry that is no longer foreign needs explicit nulls; with these columns left out of
        // the change, the old currency and rate would stay beside the new amount.
        change.insert(QStringLiteral("original_amount"), QJsonValue::Null);
        change.insert(QStringLiteral("original_currency"), QJsonValue::Null);
        change.insert(QStringLiteral("exchange_rate"), QJsonValue::Null);
    }
    change.insert(QStringLiteral("category_id"), selectedCategory_ ? selectedCategory_->id() : 0);
    change.insert(QStringLiteral("date"), serializedDate());
    change.insert(QStringLiteral("wallet_id"), targetWalletId());
    change.insert(QStringLiteral("type"), transactionType_);
    change.insert(QStringLiteral("note"), noteText_);
    change.insert(QStringLiteral("image_url"), imageUrl_ ? QJsonValue(*imageUrl_) : QJsonValue(QJsonValue::Null));
    change.insert(QStringLiteral("subcategory_id"),
                  selectedSubcategory_ ? QJsonValue(selectedSubcategory_->id()) : QJsonValue(QJsonValue::Null));

    InputRepository& inputs = RepositoryRegistry::instance().input();
    const QString uuid = clientUuidOf(row_);
    if (!uuid.isEmpty()) {
        co_await inputs.updateByClientUuid(uuid, change);
    } else if (const std::optional<qint64> id = row_.id()) {
        co_await inputs.updateByServerId(*id, change);
    } else {
        // Nothing addresses the row: saying it was saved would be untrue.
        throw std::runtime_error("this transaction has no id to save it under");
    }
}

QCoro::Task<void> EditTransactionWidgetState::afterWrite() {
    // A category the user corrected by hand may teach the assistant a rule.
    const qint64 chosen = selectedCategory_ ? selectedCategory_->id() : 0;
    // Needs a pick by hand that differs from the loaded category: stored 4 and saved 7 qualifies,
    // picking 4 again does not. row_ still has the old id because writeRow leaves it alone.
    if (categoryPickedByHand_ && row_.categoryId().value_or(0) != chosen) {
        QPointer<EditTransactionWidgetState> self(this);
        const QString title = selectedCategory_ ? selectedCategory_->title() : QString();
        co_await CategorisationRuleService::learnAfterSave(itemText_, title, kTag);
        if (!self) co_return;
    }
    if (chatHistory_.isEmpty()) co_return;
    const QJsonValue chatId = chatHistory_.value(QStringLiteral("id"));
    // Only a JSON number is taken as the id; any other value is passed on as no id.
    const std::optional<qint64> id = chatId.isDouble() ? std::optional<qint64>(chatId.toInteger()) : std::nullopt;
    co_await RepositoryRegistry::instance().chatHistory().updateWallet(id, selectedWalletId());
}
