/*
 * Holds the edits made to one leg of a transfer until a save writes them. setCurrentTransfer must
 * have supplied the leg before start() copies its date, wallets and amount into the editable
 * fields; start() then launches a background read that refreshes the leg and derives a starting
 * rate from the two stored amounts. The chosen wallets decide the currencies, the currencies form
 * the pair a custom rate is valid for, and that rate drives the converted text. runSave validates,
 * asks about the other leg, and passes a snapshot of the fields through editTransferSavePlan to
 * the input repository.
 */
#include "app_pages/transfer/edit_transfer/edit_transfer_widget_state.h"

#include <QPointer>
#include <algorithm>
#include <limits>

#include "app_state.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/currency/currency_conversion_line/conversion_line.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/nav_operations.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/currency_strings.h"
#include "l10n/transactions_strings.h"
#include "l10n/transfer_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"
#include "services/currency/exchange_rate_service.h"

namespace {

const QString kTag = QStringLiteral("[EditTransfer]");

// The columns of the leg that are read again when the page opens.
const QStringList& rereadColumns() {
    // wallet_id and destination_wallet_id belong here because _isInLeg compares them; item and
    // note are left out, so the texts already on the page are not replaced.
    static const QStringList columns{QStringLiteral("linking_transfer_id"), QStringLiteral("amount"),
                                     QStringLiteral("wallet_id"), QStringLiteral("source_wallet_id"),
                                     QStringLiteral("destination_wallet_id")};
    return columns;
}

}  // namespace

EditTransferWidgetState::EditTransferWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditTransfer")}});
}

// Item and note are set directly rather than through their setters, so an empty stored item shows
// no error on opening. The chosen wallets, date and typed amount stay as they are until start()
// runs.
void EditTransferWidgetState::setCurrentTransfer(const QVariantMap& row) {
    leg_ = InputViewRow(QJsonObject::fromVariantMap(row));
    itemText_ = leg_.item().value_or(QString());
    noteText_ = leg_.note().value_or(QString());
    emit transferChanged();
    emit fieldsChanged();
    emit dateChanged();
}

// Gives the wallets back in sorted order, which can differ from the list that was set.
QVariantList EditTransferWidgetState::availableWallet() const {
    QVariantList list;
    for (const WalletWithMembersRow& wallet : wallets_) list.append(wallet.data().toVariantMap());
    return list;
}

void EditTransferWidgetState::setAvailableWallet(const QVariantList& wallets) {
    wallets_.clear();
    for (const QVariant& entry : wallets) wallets_.append(WalletWithMembersRow(QJsonObject::fromVariantMap(entry.toMap())));
    // Lowest sequence first; wallets without one last, in the order given.
    std::stable_sort(wallets_.begin(), wallets_.end(), [](const WalletWithMembersRow& a, const WalletWithMembersRow& b) {
        // A missing sequence counts as the largest qint64, so wallets with sequences none, 3, 1
        // come out as 1, 3, none.
        return a.sequence().value_or(std::numeric_limits<qint64>::max()) <
               b.sequence().value_or(std::numeric_limits<qint64>::max());
    });
    emit walletsChanged();
    // Currency codes are looked up in this list, so a new list can change the pair and with it the
    // rate and the converted text.
    emit rateChanged();
}

void EditTransferWidgetState::setItemText(const QString& text) {
    // Unchanged text leaves before the check, so writing an empty item back unedited raises no
    // error; validate() catches it on save.
    if (text == itemText_) return;
    itemText_ = text;
    itemError_ = text.isEmpty() ? FFLocalizations::of().getText(QStringLiteral("66w5mz2q")) : QString();  // Item must not be empty!
    emit fieldsChanged();
    emit errorsChanged();
}

void EditTransferWidgetState::setNoteText(const QString& text) {
    if (text == noteText_) return;
    noteText_ = text;
    emit fieldsChanged();
}

// Reads the leg's stored amount, not typedAmount_, so what the user types does not flow back
// through this property.
QString EditTransferWidgetState::amountFieldValue() const { return cleanSupabaseNumber(leg_.amount()); }

QString EditTransferWidgetState::amountSymbol() const {
    // Follows the wallet now chosen for the edited leg; the leg's own symbol steps in when that
    // wallet is not in the list or has no symbol.
    if (const auto wallet = _walletRow(_currentRowWallet()); wallet && wallet->currencySymbol())
        return *wallet->currencySymbol();
    return leg_.walletCurrencySymbol().value_or(QString());
}

QString EditTransferWidgetState::dateText() const {
    const std::optional<QDateTime> shown = selectedDate_ ? selectedDate_ : leg_.date();
    const QString text = dateTimeFormat(QStringLiteral("yMMMd"), shown, FFLocalizations::of().languageCode());
    return text.isEmpty() ? QStringLiteral("date") : text;
}

QDateTime EditTransferWidgetState::pickerDate() const {
    const std::optional<QDateTime> shown = selectedDate_ ? selectedDate_ : leg_.date();
    // A missing or invalid date opens the picker on today, so it gets a valid day either way.
    return localDayStart(shown && shown->isValid() ? shown->date() : Clock::instance().today());
}

QVariantList EditTransferWidgetState::walletChips(std::optional<qint64> selected) const {
    QVariantList chips;
    for (const WalletWithMembersRow& wallet : wallets_) {
        const QString name = wallet.name().value_or(QString());
        // selected is tested first because two empty optionals compare equal: without the test, a
        // wallet lacking an id would show as selected while nothing is chosen.
        chips.append(QVariantMap{{QStringLiteral("id"), wallet.id().value_or(0)},
                                 {QStringLiteral("label"), name.isEmpty() ? QStringLiteral("name") : name},
                                 {QStringLiteral("selected"), selected && wallet.id() == selected}});
    }
    return chips;
}

std::optional<WalletWithMembersRow> EditTransferWidgetState::_walletRow(std::optional<qint64> id) const {
    // An empty id must not reach the loop, where it would match a wallet that has no id itself.
    if (!id) return std::nullopt;
    for (const WalletWithMembersRow& wallet : wallets_)
        if (wallet.id() == id) return wallet;
    return std::nullopt;
}

// The stored leg decides the side, not the wallets chosen on the page, so tapping another chip
// never turns an outgoing leg into an incoming one. With wallet_id 7, source 4 and destination 7
// the leg is incoming; without a wallet_id it counts as outgoing.
bool EditTransferWidgetState::_isInLeg() const {
    return leg_.walletId() && leg_.walletId() == leg_.destinationWalletId();
}

// Maps the chosen source and destination onto the edited leg; _linkedRowWallet is its mirror, and
// the two must stay opposite or the rate would run the wrong way.
std::optional<qint64> EditTransferWidgetState::_currentRowWallet() const {
    return _isInLeg() ? destinationWalletId_ : sourceWalletId_;
}

std::optional<qint64> EditTransferWidgetState::_linkedRowWallet() const {
    return _isInLeg() ? sourceWalletId_ : destinationWalletId_;
}

// Upper case lets "usd" and "USD" count as one currency. An unknown wallet or one without a code
// gives an empty string.
QString EditTransferWidgetState::codeOf(std::optional<qint64> walletId) const {
    const std::optional<WalletWithMembersRow> wallet = _walletRow(walletId);
    return wallet ? wallet->currencyCode().value_or(QString()).toUpper() : QString();
}

// An unknown currency on either side counts as no conversion, so the conversion texts stay empty
// until both codes are known.
bool EditTransferWidgetState::_crossCurrency() const {
    const QString current = _currentCurrency();
    const QString linked = _linkedCurrency();
    return !current.isEmpty() && !linked.isEmpty() && current != linked;
}

std::optional<double> EditTransferWidgetState::_marketRate() const {
    return ExchangeRateService::instance().rate(_currentCurrency(), _linkedCurrency());
}

// A custom rate applies only to the pair it was made for. One set for "USD>EUR" is ignored once a
// JPY wallet makes the pair "USD>JPY", where the market rate takes over, and it applies again if
// the EUR wallet is chosen back.
bool EditTransferWidgetState::_hasCustomRate() const { return customRate_ && customRatePair_ == _pair(); }

std::optional<double> EditTransferWidgetState::_activeRate() const {
    return _hasCustomRate() ? customRate_ : _marketRate();
}

double EditTransferWidgetState::_enteredAmount() const {
    return parseFormattedAmount(typedAmount_);
}

RateSource EditTransferWidgetState::rateSource() const {
    // This test comes first because customRateFromLegs_ can still be true after a wallet change
    // has put the custom rate out of force.
    if (!_hasCustomRate()) return RateSource::market;
    return customRateFromLegs_ ? RateSource::saved : RateSource::user;
}

QString EditTransferWidgetState::convertedText() const {
    if (!_crossCurrency()) return {};
    const auto wallet = _walletRow(_linkedRowWallet());
    const QString symbol = wallet && wallet->currencySymbol() ? *wallet->currencySymbol() : _linkedCurrency();
    return ConversionLine({_enteredAmount(), _currentCurrency(), _linkedCurrency(), symbol, _activeRate(), rateSource()})
        .convertedText();
}

QString EditTransferWidgetState::rateDescription() const {
    if (!_crossCurrency()) return {};
    return ConversionLine({_enteredAmount(), _currentCurrency(), _linkedCurrency(), QString(), _activeRate(), rateSource()})
        .description();
}

QString EditTransferWidgetState::changeRateText() const { return CurrencyStrings::changeRate(); }

QVariantMap EditTransferWidgetState::rateSheetInput() const {
    const std::optional<double> market = _marketRate();
    const std::optional<double> active = _activeRate();
    // A missing rate goes out as an empty QVariant, so the receiver can tell it from a rate of 0.
    return {{QStringLiteral("amount"), _enteredAmount()},
            {QStringLiteral("from"), _currentCurrency()},
            {QStringLiteral("to"), _linkedCurrency()},
            {QStringLiteral("marketRate"), market ? QVariant(*market) : QVariant()},
            {QStringLiteral("rateInForce"), active ? QVariant(*active) : QVariant()}};
}

// The fields are filled and signalled before the background read begins, so the page shows the row
// it was handed without waiting. That read later updates leg_ and the rate, but not the wallets,
// date or typed amount chosen here.
void EditTransferWidgetState::start() {
    selectedDate_ = leg_.date();
    sourceWalletId_ = leg_.sourceWalletId();
    destinationWalletId_ = leg_.destinationWalletId();
    if (const std::optional<double> amount = leg_.amount()) {
        // The shortest form that reads back as the same double, without an exponent: 12.5 gives
        // "12.5" and 1500000 gives "1500000".
        typedAmount_ = QString::number(*amount, 'f', QLocale::FloatingPointShortest);
        FFAppState::instance().setAmountText(typedAmount_);
    }
    emit dateChanged();
    emit walletsChanged();
    emit rateChanged();
    startTask(_loadLinkedLeg(), kTag);
}

// The route hands over the leg as the list last saw it: its link and amount are read
// again, so a stale row never decides which partner the save writes.
QCoro::Task<void> EditTransferWidgetState::rereadLeg() {
    const std::optional<qint64> id = leg_.id();
    if (!id) co_return;
    // The page can be destroyed while the read is pending; the QPointer then turns null, and no
    // member may be touched after the co_await without testing it.
    QPointer<EditTransferWidgetState> self = this;
    const std::optional<InputRow> fresh = co_await RepositoryRegistry::instance().input().queryByServerId(*id);
    if (!self || !fresh) co_return;
    QJsonObject merged = leg_.data();
    // Only these columns are replaced, so the rest of the view row, such as the wallet's currency
    // symbol, survives. A column absent from the fresh row yields an undefined value, and
    // inserting that removes the key.
    for (const QString& column : rereadColumns()) merged.insert(column, fresh->data().value(column));
    leg_ = InputViewRow(merged);
}

// The two reads run one after the other because the partner is found through the link that the
// first read refreshes.
QCoro::Task<void> EditTransferWidgetState::_loadLinkedLeg() {
    QPointer<EditTransferWidgetState> self = this;
    try {
        co_await rereadLeg();
    } catch (const std::exception& e) {
        // A failed reread is not fatal: the work goes on with the link and amount the route handed
        // over.
        logLine(kTag, QStringLiteral("the leg could not be read again: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    const std::optional<qint64> linkingId = leg_.linkingTransferId();
    const double legAmount = leg_.amount().value_or(0);
    // Without a partner there are no stored amounts to derive a rate from, so the market rate
    // stays in force.
    if (!linkingId) co_return;
    try {
        const std::optional<InputRow> other = co_await RepositoryRegistry::instance().input().queryByServerId(*linkingId);
        if (!self) co_return;
        linkedAmount_ = other ? other->amount() : std::nullopt;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("the other leg could not be read: ") + QString::fromUtf8(e.what()));
        if (!self) co_return;
    }
    // A rate the user chose meanwhile stays: the stored legs' rate is only the start.
    if (_crossCurrency() && linkedAmount_ && legAmount > 0 && !rateChosenByUser_) {
        // A leg of 100 whose partner holds 92 gives a rate of 0.92, running from the edited leg to
        // the other one. Requiring an amount above 0 keeps the division defined.
        customRate_ = *linkedAmount_ / legAmount;
        customRatePair_ = _pair();
        customRateFromLegs_ = true;
    }
    emit rateChanged();
}

// Choosing the wallet already used on the other side is accepted here; runSave refuses it.
void EditTransferWidgetState::tapSourceWallet(qint64 walletId) {
    sourceWalletId_ = walletId;
    emit walletsChanged();
    emit rateChanged();
}

void EditTransferWidgetState::tapDestinationWallet(qint64 walletId) {
    destinationWalletId_ = walletId;
    emit walletsChanged();
    emit rateChanged();
}

void EditTransferWidgetState::amountEdited(const QString& plainText) {
    typedAmount_ = plainText;
    // Typing clears the error without checking again; the next check is in validate().
    if (!amountError_.isEmpty()) {
        amountError_.clear();
        emit errorsChanged();
    }
    emit rateChanged();
}

void EditTransferWidgetState::datePickerClosedOn(int year, int month, int day) {
    const QDate picked(year, month, day);
    // A year of 0 or an impossible date such as 30 February keeps the previous pick; if there was
    // none, the leg's own date is shown again.
    if (year != 0 && picked.isValid()) datePicked_ = localDayStart(picked);
    selectedDate_ = datePicked_ ? datePicked_ : leg_.date();
    emit dateChanged();
}

void EditTransferWidgetState::rateChosen(const QVariant& rate, bool useMarket) {
    customRate_ = useMarket || !rate.isValid() || rate.isNull() ? std::nullopt : std::optional<double>(rate.toDouble());
    customRatePair_ = customRate_ ? std::optional<QString>(_pair()) : std::nullopt;
    customRateFromLegs_ = false;
    // Set even when the user picks the market rate; otherwise a _loadLinkedLeg still running would
    // put the stored legs' rate over that choice.
    rateChosenByUser_ = true;
    emit rateChanged();
}

// Both fields are checked before returning, so both errors can show at once. An item of blanks
// passes, an amount of blanks does not.
bool EditTransferWidgetState::validate() {
    itemError_ = itemText_.isEmpty() ? FFLocalizations::of().getText(QStringLiteral("66w5mz2q")) : QString();  // Item must not be empty!
    amountError_ = typedAmount_.trimmed().isEmpty() ? TransactionStrings::enterAmount() : QString();
    emit errorsChanged();
    return itemError_.isEmpty() && amountError_.isEmpty();
}

QCoro::QmlTask EditTransferWidgetState::saveTask() { return runSave(); }

// Gives true only once the writes have gone through; every refusal or failure before that gives
// false and leaves the page open with its edits.
QCoro::Task<bool> EditTransferWidgetState::runSave() {
    if (saving_) co_return false;
    QPointer<EditTransferWidgetState> self = this;
    if (!validate()) co_return false;
    if (!ensureOnline()) co_return false;
    // Two wallets that are both unset compare equal as well, so they stop here too.
    if (sourceWalletId_ == destinationWalletId_) {
        co_await showAppNoticeDialog(TransferStrings::sameWalletTitle(), TransferStrings::sameWalletMessage(),
                                     TransactionStrings::dismiss());
        co_return false;
    }
    const std::optional<qint64> legId = leg_.id();
    if (!legId) {
        logLine(kTag, QStringLiteral("the transfer has no id to save it under"));
        co_return false;
    }
    // Asked before anything is written, so the save is one decision.
    ConfirmDialogOptions options;
    options.message = TransferStrings::updateBothMessage();
    options.cancelText = TransferStrings::onlyUpdateCurrent();
    // Either answer goes on to save; it decides only whether the other leg's amount, item and note
    // follow.
    const bool updateBoth =
        co_await showAppConfirmDialog(TransferStrings::updateBoth(), TransferStrings::updateBothTitle(), options);
    if (!self) co_return false;

    // The fields are gathered after the dialog and without a co_await in between, so the plan is
    // worked out from one consistent state of the page.
    EditTransferSaveInput input;
    input.legId = *legId;
    input.linkingId = leg_.linkingTransferId();
    input.isInLeg = _isInLeg();
    input.sourceWalletId = sourceWalletId_;
    input.destinationWalletId = destinationWalletId_;
    input.item = itemText_;
    input.note = noteText_.trimmed();
    input.date = supaSerialize<QDateTime>(selectedDate_ ? *selectedDate_ : leg_.date().value_or(QDateTime())).toString();
    input.amount = _enteredAmount();
    input.linkedAmount = linkedAmount_;
    input.cross = _crossCurrency();
    input.rate = _activeRate();
    input.linkedCurrency = _linkedCurrency();
    input.sourceCode = codeOf(sourceWalletId_);
    input.destinationCode = codeOf(destinationWalletId_);
    input.updateBoth = updateBoth;
    const QList<InputRowChange> plan = editTransferSavePlan(input);

    saving_ = true;
    emit savingChanged();
    try {
        co_await RepositoryRegistry::instance().input().updateConfirmedTogether(plan);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("save failed: ") + QString::fromUtf8(e.what()));
        // With the page gone there is no state to reset, and the failure is only logged.
        if (!self) co_return false;
        saving_ = false;
        emit savingChanged();
        // Failed to save:
        showAppSnackBar(FFLocalizations::of().getText(QStringLiteral("common.save_failed")) + QLatin1Char(' ') +
                        QString::fromUtf8(e.what()));
        co_return false;
    }
    // The writes are done by now, so the result is true even if the page has gone.
    if (!self) co_return true;
    saving_ = false;
    emit savingChanged();
    // The amount text in the app state outlives this page, so it is reset rather than left holding
    // this transfer's amount.
    typedAmount_ = QStringLiteral("0");
    FFAppState::instance().setAmountText(typedAmount_);
    close();
    co_return true;
}

// closed is emitted even when there is no router to pop, so listeners hear of it either way.
void EditTransferWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) safePop(*router);
    emit closed();
}
