/*
 * Holds the state of the sheet that moves money between wallets or into a savings goal, challenge,
 * debt or loan. start() copies the presets into the working fields, and user actions then change
 * those fields and emit signals after which the derived texts, chips and amounts are read again.
 * Goal lists are kept per mode and loaded asynchronously, with a counter that drops outdated
 * answers. Saving validates, takes a snapshot of the input, writes the rows, tells the opener and
 * closes, in that order. Because the sheet can be destroyed during any wait, the coroutines check
 * a QPointer or work on copies before they go on.
 */
#include "component/transfer/add_transfer/add_transfer_model.h"

#include <QPointer>
#include <algorithm>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/transfer/add_transfer/transfer_shape_writer.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/currency_strings.h"
#include "l10n/transactions_strings.h"
#include "l10n/transfer_strings.h"
#include "repositories/input_repository.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"
#include "services/currency/exchange_rate_service.h"

namespace {

const QString kTag = QStringLiteral("[Transfer]");

// Invalid, null and non-numeric values all become none, so 0 stays usable as a real id.
std::optional<qint64> idOf(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

QVariant valueOf(std::optional<qint64> id) { return id ? QVariant(*id) : QVariant(); }

// Only a JSON number counts as an id; a missing column, a null or a text gives none.
std::optional<qint64> jsonId(const QJsonObject& row, const QString& column) {
    const QJsonValue v = row.value(column);
    return v.isDouble() ? std::optional<qint64>(v.toInteger()) : std::nullopt;
}

QString jsonText(const QJsonObject& row, const QString& column) { return row.value(column).toString(); }

QString labelOr(const QString& text) { return text.isEmpty() ? QStringLiteral("name") : text; }

// The last return serves LendBorrow and also any mode name not listed above; tileIcon falls back
// the same way.
QString tileLabel(const QString& mode) {
    const FFLocalizations& l = FFLocalizations::of();
    if (mode == u"Transfer") return l.getText(QStringLiteral("m3czrvxr"));     // Transfer
    if (mode == u"Savings") return l.getText(QStringLiteral("bw0ghoh0"));      // Savings
    if (mode == u"Debt") return l.getText(QStringLiteral("skag98x7"));         // Debt
    if (mode == u"Challenge") return l.getText(QStringLiteral("d2s0kfa9"));    // Challenge
    return TransferStrings::lendBorrow();
}

QString tileIcon(const QString& mode) {
    if (mode == u"Transfer") return QStringLiteral("swap_horiz");
    if (mode == u"Savings") return QStringLiteral("savings");
    if (mode == u"Debt") return QStringLiteral("trending_down");
    if (mode == u"Challenge") return QStringLiteral("emoji_events");
    return QStringLiteral("handshake");
}

// The rows of a goal list as column maps, whatever their row class.
template <typename Row>
QList<QJsonObject> mapsOf(const QList<Row>& rows) {
    QList<QJsonObject> maps;
    for (const Row& row : rows) maps.append(row.data());
    return maps;
}

}  // namespace

AddTransferModel::AddTransferModel(QObject* parent) : AddTransferModel(AddTransferParams{}, parent) {}

// initialMode_ reads params_ and not the argument, which has been moved from by then. This needs
// params_ to be declared before initialMode_, since members are initialised in order of
// declaration.
AddTransferModel::AddTransferModel(AddTransferParams params, QObject* parent)
    : QObject(parent), params_(std::move(params)), initialMode_(params_.initialMode) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit textsChanged();
        emit modeChanged();
        emit amountsChanged();
        emit dateChanged();
    });
}

AddTransferModel::~AddTransferModel() { QObject::disconnect(routerWatch_); }

// Only fields that are set go into the map, so a wallet without a currency or sequence comes back
// from setWalletMaps without one, not with an empty value or 0.
QVariantList AddTransferModel::walletMaps() const {
    QVariantList list;
    for (const WalletDataStruct& w : params_.wallets) {
        QVariantMap map;
        if (w.id.isSet()) map.insert(QStringLiteral("id"), w.id());
        if (w.name.isSet()) map.insert(QStringLiteral("name"), w.name());
        if (w.currency.isSet()) map.insert(QStringLiteral("currency"), w.currency());
        if (w.sequence.isSet()) map.insert(QStringLiteral("sequence"), w.sequence());
        list.append(map);
    }
    return list;
}

// Replaces the whole list. An entry that fromMap rejects with an exception is logged and skipped,
// and the others are kept. Selection and amounts are announced too, because chips, currency codes
// and rates are worked out from the wallets.
void AddTransferModel::setWalletMaps(const QVariantList& wallets) {
    params_.wallets.clear();
    for (const QVariant& entry : wallets) {
        try {
            params_.wallets.append(WalletDataStruct::fromMap(QJsonObject::fromVariantMap(entry.toMap())));
        } catch (const std::exception&) {
            logLine(kTag, QStringLiteral("a wallet of the wrong shape was left out"));
        }
    }
    emit walletsChanged();
    emit selectionChanged();
    emit amountsChanged();
}

QVariant AddTransferModel::presetSource() const { return valueOf(params_.sourceWalletId); }
void AddTransferModel::setPresetSource(const QVariant& id) {
    params_.sourceWalletId = idOf(id);
    emit presetsChanged();
}
QVariant AddTransferModel::presetDestination() const { return valueOf(params_.destinationWalletId); }
void AddTransferModel::setPresetDestination(const QVariant& id) {
    params_.destinationWalletId = idOf(id);
    emit presetsChanged();
}
QVariant AddTransferModel::presetItem() const { return params_.presetItem ? QVariant(*params_.presetItem) : QVariant(); }
void AddTransferModel::setPresetItem(const QVariant& item) {
    params_.presetItem = item.isValid() && !item.isNull() ? std::optional<QString>(item.toString()) : std::nullopt;
    emit presetsChanged();
}

// The presets take effect only here, so they have to be set before this call; changing them
// afterwards leaves the working fields alone. The goals are loaded last because the query depends
// on transferMode_.
void AddTransferModel::start() {
    selectedDate_ = Clock::instance().now();
    if (params_.sourceWalletId) {
        sourceWalletId_ = params_.sourceWalletId;
    } else {
        sourceWalletId_ = FFAppState::instance().currentWalletId();
    }
    if (params_.destinationWalletId) {
        destinationWalletId_ = params_.destinationWalletId;
    } else if (!params_.wallets.isEmpty()) {
        destinationWalletId_ = params_.wallets.first().id.isSet() ? params_.wallets.first().id() : 0;
    }
    if (params_.presetItem) itemText_ = *params_.presetItem;
    if (!initialMode_.isEmpty()) transferMode_ = initialMode_;
    FFAppState::instance().setAmountText(QStringLiteral("0"));
    emit dateChanged();
    emit selectionChanged();
    emit fieldsChanged();
    emit modeChanged();
    emit amountsChanged();
    loadGoals();
}

QVariantList AddTransferModel::modeTiles() const {
    QVariantList tiles;
    for (const QString& mode : transferModeNames()) {
        tiles.append(QVariantMap{{QStringLiteral("mode"), mode},
                                 {QStringLiteral("label"), tileLabel(mode)},
                                 {QStringLiteral("icon"), tileIcon(mode)},
                                 {QStringLiteral("selected"), mode == transferMode_}});
    }
    return tiles;
}

QString AddTransferModel::subtitle() const { return TransferStrings::modeSubtitle(transferMode_); }

QString AddTransferModel::firstHeading() const { return TransferStrings::goalHeading(transferMode_); }

QString AddTransferModel::secondHeading() const {
    if (transferMode_ == u"Transfer") return FFLocalizations::of().getText(QStringLiteral("wcc6kep3"));  // To wallet
    return TransferStrings::selectWallet();
}

// The choices and loaded rows of the other modes are kept, so going back to a mode shows them at
// once while its list is queried again. Tapping the current mode starts no query.
void AddTransferModel::selectMode(const QString& mode) {
    // The loan tile always clears the loan, also when it is the current mode.
    if (mode == u"LendBorrow") selectedLoan_.reset();
    const bool entering = mode != transferMode_;
    transferMode_ = mode;
    emit modeChanged();
    emit amountsChanged();
    emit goalsChanged();
    if (entering) loadGoals();
}

QVariant AddTransferModel::sourceWalletIdValue() const { return valueOf(sourceWalletId_); }
QVariant AddTransferModel::destinationWalletIdValue() const { return valueOf(destinationWalletId_); }

QVariantList AddTransferModel::walletChips(std::optional<qint64> selected) const {
    QList<WalletDataStruct> sorted = params_.wallets;
    // A missing sequence sorts as 0 and the stable sort keeps equal ones in their given order:
    // sequences 2, none, 1 come out as none, 1, 2. Sorting works on a copy, because start()
    // depends on the original order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const WalletDataStruct& a, const WalletDataStruct& b) {
        return (a.sequence.isSet() ? a.sequence() : 0) < (b.sequence.isSet() ? b.sequence() : 0);
    });
    QVariantList chips;
    for (const WalletDataStruct& w : sorted) {
        const qint64 id = w.id.isSet() ? w.id() : 0;
        chips.append(QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("label"), labelOr(w.name.isSet() ? w.name() : QString())},
                                 {QStringLiteral("selected"), selected && *selected == id}});
    }
    return chips;
}

void AddTransferModel::tapSourceWallet(qint64 walletId) {
    sourceWalletId_ = walletId;
    // A new source wallet can change the currency pair, so a received amount typed for the old
    // pair is dropped. The other modes keep it.
    if (transferMode_ == u"Transfer") {
        receivedEdited_ = false;
        receivedAmountText_.clear();
    }
    emit selectionChanged();
    emit amountsChanged();
}

void AddTransferModel::tapDestinationWallet(qint64 walletId) {
    destinationWalletId_ = walletId;
    receivedEdited_ = false;
    receivedAmountText_.clear();
    emit selectionChanged();
    emit amountsChanged();
}

// The pointer leads into goals_ and must not be kept across a change of that container. The mode
// name goes through the enum and back so that the key is spelled as in loadGoals, and constFind
// avoids creating an empty entry.
const AddTransferModel::GoalList* AddTransferModel::currentGoals() const {
    if (transferMode_ == u"Transfer") return nullptr;
    const auto it = goals_.constFind(transferModeName(transferModeFromName(transferMode_)));
    return it == goals_.cend() ? nullptr : &*it;
}

QString AddTransferModel::goalListState() const {
    const GoalList* list = currentGoals();
    // arrived stays true during a later reload, so the earlier rows remain visible instead of
    // falling back to "loading".
    if (!list || !list->arrived) return QStringLiteral("loading");
    return list->rows.isEmpty() ? QStringLiteral("empty") : QStringLiteral("list");
}

// Compares by id and not by position, so the choice survives a reload that reorders the rows. Each
// case first checks that something is chosen; otherwise a row without an id would equal an empty
// selection.
bool AddTransferModel::goalChosen(const QJsonObject& row) const {
    switch (transferModeFromName(transferMode_)) {
    case TransferMode::savings: return selectedSavingsId_ && jsonId(row, QStringLiteral("id")) == selectedSavingsId_;
    case TransferMode::challenge:
        return selectedChallenge_ &&
               jsonText(*selectedChallenge_, QStringLiteral("challenge_id")) == jsonText(row, QStringLiteral("challenge_id"));
    case TransferMode::lendBorrow:
        return selectedLoan_ && jsonId(*selectedLoan_, QStringLiteral("id")) == jsonId(row, QStringLiteral("id"));
    case TransferMode::debt: return selectedDebtId_ && jsonId(row, QStringLiteral("id")) == selectedDebtId_;
    case TransferMode::transfer: break;
    }
    return false;
}

// One chip per row in the order of the list, so a chip's position is the index chooseGoal expects.
QVariantList AddTransferModel::goalChips() const {
    QVariantList chips;
    const GoalList* list = currentGoals();
    if (!list) return chips;
    const TransferMode mode = transferModeFromName(transferMode_);
    for (const QJsonObject& row : list->rows) {
        QString badge;
        QString label = jsonText(row, QStringLiteral("title"));
        if (mode == TransferMode::savings)
            badge = jsonText(row, QStringLiteral("type")) == u"recurring" ? QStringLiteral("repeat") : QStringLiteral("flag");
        if (mode == TransferMode::lendBorrow)
            badge = jsonText(row, QStringLiteral("direction")) == u"lent" ? QStringLiteral("lent") : QStringLiteral("borrowed");
        if (mode == TransferMode::challenge) label = jsonText(row, QStringLiteral("challenge_title"));
        chips.append(QVariantMap{{QStringLiteral("label"), labelOr(label)},
                                 {QStringLiteral("badge"), badge},
                                 {QStringLiteral("selected"), goalChosen(row)}});
    }
    return chips;
}

QVariantMap AddTransferModel::emptyListFlags() const {
    const TransferMode mode = transferModeFromName(transferMode_);
    return {{QStringLiteral("isSavings"), mode == TransferMode::savings},
            {QStringLiteral("isLoan"), mode == TransferMode::lendBorrow},
            {QStringLiteral("isChallenge"), mode == TransferMode::challenge}};
}

void AddTransferModel::chooseGoal(int index) {
    const GoalList* list = currentGoals();
    // The list may have been replaced by a shorter one since the chips were drawn, so the index is
    // checked against the current rows.
    if (!list || index < 0 || index >= list->rows.size()) return;
    const QJsonObject& row = list->rows.at(index);
    switch (transferModeFromName(transferMode_)) {
    case TransferMode::savings: selectedSavingsId_ = jsonId(row, QStringLiteral("id")); break;
    // Challenges and loans keep the whole row, since saveInput reads more of its columns. Savings
    // and debts keep just the id, and saveInput looks their row up again.
    case TransferMode::challenge: selectedChallenge_ = row; break;
    case TransferMode::lendBorrow: selectedLoan_ = row; break;
    case TransferMode::debt: selectedDebtId_ = jsonId(row, QStringLiteral("id")); break;
    case TransferMode::transfer: return;
    }
    emit goalsChanged();
}

void AddTransferModel::loadGoals() {
    if (transferMode_ == u"Transfer") return;
    const QString mode = transferModeName(transferModeFromName(transferMode_));
    // Each query takes the next number for its mode. If query 1 is still running when the user
    // comes back from the create page, query 2 starts, and an answer to 1 arriving later is
    // ignored.
    const int generation = ++goals_[mode].generation;
    startTask(runLoadGoals(mode, generation), kTag);
}

// The arguments are taken by value because the coroutine outlives its caller. The mode is fixed at
// the start, so an answer lands in the right list even when the user has switched tiles meanwhile.
QCoro::Task<void> AddTransferModel::runLoadGoals(QString mode, int generation) {
    QPointer<AddTransferModel> self = this;
    const QString user = signedInUserId();
    GoalRepository& records = RepositoryRegistry::instance().goals();
    QList<QJsonObject> rows;
    try {
        switch (transferModeFromName(mode)) {
        case TransferMode::savings: rows = mapsOf(co_await records.queryPayableSavingsOf(user)); break;
        case TransferMode::challenge: rows = mapsOf(co_await records.queryChallengesOf(user)); break;
        case TransferMode::lendBorrow: rows = mapsOf(co_await records.queryLoansNewestFirst(user)); break;
        case TransferMode::debt: rows = mapsOf(co_await records.queryPayableDebtsOf(user)); break;
        case TransferMode::transfer: co_return;
        }
    } catch (const std::exception& e) {
        // The rows on screen stay; the next entry into the mode asks again.
        logLine(kTag, QStringLiteral("goal list failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    // Has to come before goals_ is touched: the model may have been destroyed while the query ran.
    if (!self) co_return;
    GoalList& list = goals_[mode];
    if (list.generation != generation) co_return;  // a newer query answers
    list.rows = rows;
    list.arrived = true;
    emit goalsChanged();
}

// Must be called before the create page is pushed, because the depth recorded here is what the
// return is measured against. Without a router nothing is watched and away_ stays unchanged.
void AddTransferModel::createPageOpening() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    routerDepthBeforeCreate_ = int(router->stack().size());
    createPageShown_ = false;
    away_ = true;
    emit awayChanged();
    watchRouterForReturn();
}

void AddTransferModel::watchRouterForReturn() {
    AppRouter* router = appNavigatorKey().currentRouter();
    // Drops an earlier watch, so that two openings in a row do not leave two handlers reloading
    // the goals.
    QObject::disconnect(routerWatch_);
    // The push lands on a later turn; the page has closed once the stack, having
    // grown, is back to its depth.
    routerWatch_ = connect(router, &AppRouter::stackChanged, this, [this, router] {
        const int depth = int(router->stack().size());
        if (depth > routerDepthBeforeCreate_) createPageShown_ = true;
        // With a recorded depth of 3, a change that still reports 3 is ignored, 4 marks the page
        // as shown, and the next 3 counts as the return. Without createPageShown_ the first signal
        // at the old depth would end the watch too early.
        if (!createPageShown_ || depth > routerDepthBeforeCreate_) return;
        // The watch ends with the first return; later navigation neither reloads the goals nor
        // announces anything.
        QObject::disconnect(routerWatch_);
        away_ = false;
        emit awayChanged();
        loadGoals();
    });
}

// Built afresh from the current fields on each call, so there is no stored result to keep in step
// when a wallet, an amount or the rate changes.
TransferAmounts AddTransferModel::amounts() const {
    TransferAmounts a;
    a.sourceCode = _walletCurrency(sourceWalletId_);
    a.destinationCode = _walletCurrency(destinationWalletId_);
    a.sent = sentAmount();
    a.receivedText = receivedAmountText_;
    a.receivedEdited = receivedEdited_;
    a.amountEdited = amountEdited_;
    a.marketRate = _marketRate();
    return a;
}

// An empty text covers no wallet chosen, a wallet not in the list and a wallet without a currency.
// Callers treat it as an unknown currency.
QString AddTransferModel::_walletCurrency(std::optional<qint64> walletId) const {
    if (!walletId) return {};
    for (const WalletDataStruct& w : params_.wallets) {
        if ((w.id.isSet() ? w.id() : 0) == *walletId) return w.currency.isSet() ? w.currency() : QString();
    }
    return {};
}

// True only in Transfer mode with both currencies known and different. With an unknown currency
// the transfer is handled as one of a single currency, and the received amount equals the sent
// one.
bool AddTransferModel::_isCrossCurrencyTransfer() const {
    if (transferMode_ != u"Transfer") return false;
    const QString from = _walletCurrency(sourceWalletId_);
    const QString to = _walletCurrency(destinationWalletId_);
    return !from.isEmpty() && !to.isEmpty() && from != to;
}

std::optional<double> AddTransferModel::_marketRate() const {
    const QString from = _walletCurrency(sourceWalletId_);
    const QString to = _walletCurrency(destinationWalletId_);
    if (from.isEmpty() || to.isEmpty()) return std::nullopt;
    // Equal currencies need no look-up. None means that a currency is unknown or that the service
    // has no rate, which is different from a rate of 1.
    if (from == to) return 1.0;
    return ExchangeRateService::instance().rate(from, to);
}

double AddTransferModel::sentAmount() const { return parseFormattedAmount(amountText_); }

QString AddTransferModel::amountPrefix() const {
    // Between currencies the code is shown, to tell the sent amount from the received one;
    // otherwise the app's own currency symbol is used.
    if (_isCrossCurrencyTransfer()) return _walletCurrency(sourceWalletId_);
    return FFAppState::instance().currency().symbol();
}

QString AddTransferModel::receivedLabel() const {
    return TransferStrings::amountReceived(_walletCurrency(destinationWalletId_));
}

// The fields also report what they were given to show (and a focus change): only a
// change of the number is the user's typing.
void AddTransferModel::amountTyped(const QString& plain) {
    if (plain == amountText_) return;
    amountText_ = plain;
    amountEdited_ = true;
    if (!amountError_.isEmpty()) {
        amountError_.clear();
        emit errorsChanged();
    }
    emit amountsChanged();
}

void AddTransferModel::_onReceivedChanged(const QString& plain) {
    // Compared with the value on display and not with receivedAmountText_, so a field reporting
    // back a calculated amount is not taken for typing.
    if (plain == receivedValue()) return;
    receivedAmountText_ = plain;
    receivedEdited_ = true;
    // Typing the received amount works backwards to the sent one, which is also copied to the app
    // state. When no sent amount can be derived, the old one stays.
    if (const std::optional<QString> sent = amounts().sentTextFor(plain)) {
        amountText_ = *sent;
        FFAppState::instance().setAmountText(*sent);
    }
    if (!receivedError_.isEmpty()) {
        receivedError_.clear();
        emit errorsChanged();
    }
    emit amountsChanged();
}

// Only the typed received amount is given up. A sent amount that _onReceivedChanged had rewritten
// stays as it is.
void AddTransferModel::useMarketRate() {
    receivedEdited_ = false;
    receivedAmountText_.clear();
    emit amountsChanged();
}

void AddTransferModel::setItemText(const QString& text) {
    if (text == itemText_) return;
    itemText_ = text;
    // The item is checked while typing, so its error appears as soon as the field is emptied. The
    // amount fields only clear their error on typing and are checked again on Save.
    itemError_ = text.isEmpty() ? FFLocalizations::of().getText(QStringLiteral("ei8wbv75")) : QString();  // Item must not be empty!
    emit fieldsChanged();
    emit errorsChanged();
}

void AddTransferModel::setNoteText(const QString& text) {
    if (text == noteText_) return;
    noteText_ = text;
    emit fieldsChanged();
}

QString AddTransferModel::dateText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), selectedDate_.value_or(Clock::instance().now()),
                          FFLocalizations::of().languageCode());
}

// The picker is given the start of the local day, without the time of day that selectedDate_ has
// after start().
QDateTime AddTransferModel::pickerDate() const {
    return localDayStart(selectedDate_.value_or(Clock::instance().now()).date());
}

void AddTransferModel::datePickerClosedOn(int year, int month, int day) {
    const QDate picked(year, month, day);
    // A year of 0 or an impossible date such as 30 February counts as no pick. After an earlier
    // pick the selected date is then kept; before any pick selectedDate_ becomes empty, and its
    // readers use the current time instead.
    if (year != 0 && picked.isValid()) {
        datePicked_ = localDayStart(picked);
    } else if (datePicked_) {
        datePicked_ = selectedDate_.value_or(Clock::instance().now());
    }
    selectedDate_ = datePicked_;
    emit dateChanged();
}

QVariantMap AddTransferModel::texts() const {
    const FFLocalizations& l = FFLocalizations::of();
    return {{QStringLiteral("title"), l.getText(QStringLiteral("gqa6dlqj"))},  // Move fund
            {QStringLiteral("details"), TransferStrings::details()},
            {QStringLiteral("item"), l.getText(QStringLiteral("qgk8b63g"))},    // Item
            {QStringLiteral("amount"), l.getText(QStringLiteral("ynkbgdhd"))},  // Amount
            {QStringLiteral("date"), l.getText(QStringLiteral("zxjc3mh7"))},    // Date
            {QStringLiteral("note"), l.getText(QStringLiteral("8f715y2y"))},    // Note
            {QStringLiteral("save"), l.getText(QStringLiteral("l1hbdnly"))},    // Save
            {QStringLiteral("loading"), TransferStrings::loading()},
            {QStringLiteral("useMarketRate"), CurrencyStrings::useMarketRate()}};
}

// Every field at once, as Save asks: item, the sent amount, the received amount
// between currencies. Amounts must be above 0: a transfer of nothing moves nothing.
bool AddTransferModel::validate() {
    itemError_ = itemText_.isEmpty() ? FFLocalizations::of().getText(QStringLiteral("ei8wbv75")) : QString();  // Item must not be empty!
    // A blank text asks for an amount, while "0" or anything else that does not parse to more than
    // 0 is told that it must be above zero.
    auto amountCheck = [](const QString& text) {
        if (text.trimmed().isEmpty()) return TransactionStrings::enterAmount();
        return parseFormattedAmount(text) > 0 ? QString() : TransactionStrings::amountAboveZero();
    };
    amountError_ = amountCheck(amountText_);
    // Outside a transfer between currencies the error is cleared, so one left over from an earlier
    // wallet choice cannot block Save.
    receivedError_ = _isCrossCurrencyTransfer() ? amountCheck(receivedValue()) : QString();
    emit errorsChanged();
    return itemError_.isEmpty() && amountError_.isEmpty() && receivedError_.isEmpty();
}

// Gathers everything the save needs into one value, so the later steps do not read the fields
// again. Choices made under other modes are copied as well; in.mode tells which of them applies.
TransferSaveInput AddTransferModel::saveInput() const {
    TransferSaveInput in;
    in.mode = transferModeFromName(transferMode_);
    in.item = itemText_;
    in.note = noteText_.trimmed();
    in.date = supaSerialize<QDateTime>(selectedDate_.value_or(Clock::instance().now())).toString();
    in.sent = sentAmount();
    in.cross = _isCrossCurrencyTransfer();
    // Within one currency the received amount is the sent one: 100 sent is 100 received, whatever
    // is left in receivedAmountText_.
    in.received = in.cross ? parseFormattedAmount(receivedValue()) : in.sent;
    in.fromCode = _walletCurrency(sourceWalletId_);
    in.toCode = _walletCurrency(destinationWalletId_);
    in.from = sourceWalletId_;
    in.to = destinationWalletId_;
    for (const WalletDataStruct& w : params_.wallets) in.walletIds.append(w.id.isSet() ? w.id() : 0);
    in.savingsId = selectedSavingsId_;
    in.debtId = selectedDebtId_;
    if (selectedChallenge_) {
        const QJsonValue achieve = selectedChallenge_->value(QStringLiteral("achieve_date"));
        // An achieve date that is missing or not a text is passed on as none.
        in.challenge = TransferChallengeChoice{
            jsonId(*selectedChallenge_, QStringLiteral("savings_id")), jsonText(*selectedChallenge_, QStringLiteral("challenge_id")),
            achieve.isString() ? supaParseDateTime(achieve.toString()) : std::nullopt};
    }
    if (selectedLoan_) {
        in.loan = TransferLoanChoice{jsonId(*selectedLoan_, QStringLiteral("id")).value_or(0),
                                     jsonText(*selectedLoan_, QStringLiteral("direction"))};
    }
    // The goal's own currency, from the chosen row.
    const GoalList* list = nullptr;
    const auto it = goals_.constFind(transferModeName(in.mode));
    if (it != goals_.cend()) list = &*it;
    if (in.mode == TransferMode::challenge && selectedChallenge_) {
        in.goalCode = jsonText(*selectedChallenge_, QStringLiteral("currency_code"));
    } else if (list && (in.mode == TransferMode::savings || in.mode == TransferMode::debt)) {
        // Only the id was kept for these two modes, so the currency comes from the loaded list. If
        // the chosen row is no longer in it, goalCode is not filled.
        const std::optional<qint64> chosen = in.mode == TransferMode::savings ? selectedSavingsId_ : selectedDebtId_;
        for (const QJsonObject& row : list->rows)
            if (chosen && jsonId(row, QStringLiteral("id")) == chosen) in.goalCode = jsonText(row, QStringLiteral("currency_code"));
    }
    // Needs the mode, wallet code and goal code filled in above. The rate leads from the paying
    // wallet's currency to the goal's, and the messages are filled last, once the rate is in
    // place.
    if (goalNeedsConversion(in)) in.goalRate = ExchangeRateService::instance().rate(in.fromCode.toUpper(), in.goalCode.toUpper());
    fillGoalMessages(in);
    return in;
}

QCoro::QmlTask AddTransferModel::saveTask() { return runSave(); }

QCoro::Task<bool> AddTransferModel::runSave() {
    // Refuses a second Save while one is being written, and any Save after the sheet has closed.
    // Both would write the rows again.
    if (saving_ || closed_) co_return false;
    QPointer<AddTransferModel> self = this;
    if (!validate()) co_return false;
    if (!ensureOnline()) co_return false;
    // A constant snapshot: the refusal check, the written rows and the later steps all use the
    // same input, even if a field changes during the write.
    const TransferSaveInput input = saveInput();
    // Checked before anything is written, so a refused transfer leaves no rows and the sheet stays
    // open for correction.
    if (const std::optional<TransferNotice> refusal = transferRefusal(input, Clock::instance().now())) {
        co_await showAppNoticeDialog(refusal->title, refusal->message, TransactionStrings::dismiss());
        co_return false;
    }
    if (!self) co_return false;
    // Set before the write is awaited, since the event loop runs during the wait and could deliver
    // another tap on Save.
    saving_ = true;
    emit savingChanged();
    WrittenTransferShape written;
    try {
        written = co_await writeTransferShape(RepositoryRegistry::instance().input(), buildTransferShape(input));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("save failed: ") + QString::fromUtf8(e.what()));
        if (!self) co_return false;
        // Released after a failure so the user can try again; the fields keep their contents and
        // the sheet stays open.
        saving_ = false;
        emit savingChanged();
        // Failed to save:
        showAppSnackBar(FFLocalizations::of().getText(QStringLiteral("common.save_failed")) + QLatin1Char(' ') +
                        QString::fromUtf8(e.what()));
        co_return false;
    }
    // The rows have been written by now, so the answer is true even though the model is gone and
    // nothing more can be updated.
    if (!self) co_return true;
    // Stored before the opener is told, so its callbacks already find the new rows on the model.
    keepRows(input.mode, written.first, written.second);
    FFAppState::instance().setAmountText(QStringLiteral("0"));
    // saving_ stays true while the callbacks run, which keeps Save refused until close() takes
    // over with closed_.
    co_await tellOpener(input.mode, written.first, written.second);
    if (!self) co_return true;
    saving_ = false;
    emit savingChanged();
    close();
    co_return true;
}

// Each mode fills its own fields and leaves those of the others alone. A missing second row
// empties the wallet or incoming field, and a loan payment keeps its first row only.
void AddTransferModel::keepRows(TransferMode mode, const InputRow& first, const std::optional<InputRow>& second) {
    switch (mode) {
    case TransferMode::transfer: transferOutRow = first; transferInRow = second; break;
    case TransferMode::savings: savingsRecordRow = first; savingsWalletRow = second; break;
    case TransferMode::challenge: challengeRecordRow = first; challengeWalletRow = second; break;
    case TransferMode::debt: debtRecordRow = first; debtWalletRow = second; break;
    case TransferMode::lendBorrow: loanPaymentRow = first; break;
    }
}

// The rows exist whatever the opener does with them: a callback that throws is
// logged, and the sheet still closes so a second Save cannot write them again.
QCoro::Task<void> AddTransferModel::tellOpener(TransferMode mode, InputRow first, std::optional<InputRow> second) {
    // The callbacks and wallet ids are copied before the first wait, because the model and its
    // params_ may be destroyed while the opener works. After these copies no member is read.
    const std::function<QCoro::Task<void>(qint64)> onCreated = params_.onCreated;
    const std::function<QCoro::Task<void>(TransferredLeg, TransferredLeg)> onTransferred = params_.onTransferred;
    // The row in the paying wallet: a goal payment's wallet leg is its second row.
    const bool goal = mode == TransferMode::savings || mode == TransferMode::challenge || mode == TransferMode::debt;
    // For a savings payment with record 41 and wallet row 42, onCreated gets 42. For a transfer
    // with legs 41 and 42 it gets 41, and onTransferred then gets the source wallet with 41 and
    // the destination wallet with 42.
    const InputRow& paying = goal && second ? *second : first;
    const std::optional<qint64> from = sourceWalletId_;
    const std::optional<qint64> to = destinationWalletId_;
    if (onCreated) {
        try {
            co_await onCreated(paying.id());
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("onCreated failed: ") + QString::fromUtf8(e.what()));
        }
    }
    // Runs after onCreated has finished or failed, and only when both legs and both wallets are
    // known.
    if (mode == TransferMode::transfer && onTransferred && second && from && to) {
        try {
            co_await onTransferred(TransferredLeg{*from, first.id()}, TransferredLeg{*to, second->id()});
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("onTransferred failed: ") + QString::fromUtf8(e.what()));
        }
    }
}

void AddTransferModel::dismiss() { close(); }

void AddTransferModel::close() {
    if (closed_) return;
    // Set before finished() is emitted, so a handler that calls dismiss() in response returns at
    // the check above and the signal goes out once.
    closed_ = true;
    QObject::disconnect(routerWatch_);
    emit finished();
}
