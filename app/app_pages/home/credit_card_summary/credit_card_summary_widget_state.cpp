/*
 * Turns the home page's credit cards into entries for the view and runs the payment of one of
 * them. setWallets stores the lists and starts the last payment lookups that the cache lacks;
 * cards() builds its entries afresh on each read from the lists, the cache and the clock, so
 * emitting cardsChanged is enough to refresh the view. A payment goes from payCard through the
 * transfer sheet to the chat rows, and payingCardId_ marks it until the end. Both coroutines hold
 * a guarded pointer, as this object may be gone when they resume.
 */
#include "app_pages/home/credit_card_summary/credit_card_summary_widget_state.h"

#include <QPointer>
#include <algorithm>

#include "app_pages/home/credit_card_summary/credit_card_dates.h"
#include "app_pages/home/credit_card_summary/credit_card_figures.h"
#include "app_pages/home/home_page/home_amount_text.h"
#include "app_state.h"
#include "backend/schema/structs/wallet_data_struct.h"
#include "component/transfer/add_transfer/transfer_sheet_presenter.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/home_cards_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/chat_history_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[HomePage]");

// The incoming transfer total is part of the key so that a payment makes the old answer
// unreachable: a total that goes from 250 to 300 gives a new key, which is not in the cache yet.
QString keyOf(const WalletViewWithMembersRow& card) {
    return QString::number(card.id().value_or(0)) + QLatin1Char(':') +
           decimalNumberText(card.totalTransferIn().value_or(0));
}

QString money(const WalletViewWithMembersRow& card, double amount) {
    return homeAmountText(amount, card.currencySymbol().value_or(QString()));
}

QString dueText(int days) {
    if (days == 0) return HomeCardsStrings::dueToday();
    if (days == 1) return HomeCardsStrings::dueTomorrow();
    return HomeCardsStrings::dueIn(days);
}

}  // namespace

CreditCardSummaryWidgetState::CreditCardSummaryWidgetState(QObject* parent) : QObject(parent) {
    // The entries hold finished texts, so a change of language has to make the view read them
    // again; payText is refreshed by the same signal.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &CreditCardSummaryWidgetState::cardsChanged);
}

void CreditCardSummaryWidgetState::setWallets(QList<WalletViewWithMembersRow> creditCards,
                                              QList<WalletViewWithMembersRow> allWallets) {
    creditCards_ = std::move(creditCards);
    allWallets_ = std::move(allWallets);
    // The answer is ignored here. The call is made to start missing lookups, because cards() is
    // const and only reads the cache.
    for (const auto& card : creditCards_) _lastPaymentFor(card);
    emit cardsChanged();
}

std::optional<QDateTime> CreditCardSummaryWidgetState::_lastPaymentFor(const WalletViewWithMembersRow& card) {
    const QString key = keyOf(card);
    auto found = lastPayments_.constFind(key);
    if (found != lastPayments_.constEnd()) return found->date;
    // The empty entry goes in before the task starts, so that another request for this key finds
    // it and starts no second lookup. It also keeps an answer that arrives while the task is being
    // started from being overwritten.
    lastPayments_.insert(key, Lookup{});
    ++lookupsStarted_;
    startTask(lookUp(key, card.id().value_or(0)), kTag);
    return std::nullopt;
}

QCoro::Task<void> CreditCardSummaryWidgetState::lookUp(QString key, qint64 walletId) {
    QPointer<CreditCardSummaryWidgetState> self(this);
    std::optional<QDateTime> date;
    try {
        date = co_await RepositoryRegistry::instance().input().queryLatestTransferInDate(walletId);
    } catch (const std::exception& e) {
        // Read as no payment: the card is not paid this cycle.
        logLine(kTag, QStringLiteral("last card payment not found: ") + QString::fromUtf8(e.what()));
        date.reset();
    }
    if (!self) co_return;
    // The answer is stored under the key the lookup began with, so a late one cannot pass for the
    // answer to a newer total. A failed lookup is stored as well, and this key is not looked up
    // again.
    lastPayments_[key] = Lookup{true, date};
    emit cardsChanged();
}

QString CreditCardSummaryWidgetState::payText() const { return HomeCardsStrings::pay(); }

QVariantList CreditCardSummaryWidgetState::cards() const {
    // Taken once per read, so that all entries are measured against the same day even around
    // midnight.
    const QDateTime today = CreditCardDates::today(Clock::instance().now());
    QVariantList out;
    for (const auto& card : creditCards_) out.append(cardEntry(card, today));
    return out;
}

QVariantMap CreditCardSummaryWidgetState::cardEntry(const WalletViewWithMembersRow& card, const QDateTime& today) const {
    const qint64 id = card.id().value_or(0);
    // A key that is not in the cache gives a default Lookup without a date, which reads the same
    // as a lookup still running: no payment known.
    const std::optional<QDateTime> lastPayment = lastPayments_.value(keyOf(card)).date;
    const CreditCardFigures f = CreditCardFigures::of(card, lastPayment, today);
    const QString language = LocalizationsScope::instance().languageCode();

    // Stays empty for a card that is paid off or has no due day; the status line then shows the
    // available amount alone.
    QString status;
    if (f.paidThisCycle) status = HomeCardsStrings::paidOn(dateTimeFormat(QStringLiteral("MMMd"), lastPayment, language));
    else if (!f.paidOff && f.nextDue) status = dueText(f.daysUntilDue);
    const QString available = HomeCardsStrings::available(money(card, f.available));
    // An urgent card is due in 0 to 3 days, as the next due date is never before today: 0 gives
    // "error", 1 to 3 give "warning".
    const QString border = !f.urgent ? QStringLiteral("normal")
                           : f.daysUntilDue == 0 ? QStringLiteral("error")
                                                 : QStringLiteral("warning");
    // Pay needs a wallet to take the money from, so it is hidden when the card is the only wallet.
    const bool otherWallet = std::any_of(allWallets_.begin(), allWallets_.end(),
                                         [id](const auto& w) { return w.id().value_or(0) != id; });
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), card.name().value_or(QString())},
            {QStringLiteral("showName"), FFAppState::instance().multipleWalletMode()},
            {QStringLiteral("hasBadge"), f.nextDue.has_value()},
            {QStringLiteral("month"), f.nextDue ? dateTimeFormat(QStringLiteral("MMM"), f.nextDue, language) : QString()},
            {QStringLiteral("day"), f.nextDue ? QString::number(f.nextDue->date().day()) : QString()},
            {QStringLiteral("settled"), f.settled},
            {QStringLiteral("mainText"), f.paidOff ? HomeCardsStrings::paidOff() : HomeCardsStrings::owed(money(card, f.owed))},
            {QStringLiteral("statusText"), status.isEmpty() ? available : status + QStringLiteral(" · ") + available},
            {QStringLiteral("border"), border},
            {QStringLiteral("showPay"), !f.paidOff && otherWallet},
            {QStringLiteral("paying"), payingCardId_ == id}};
}

void CreditCardSummaryWidgetState::payCard(int index) {
    // The index counts in creditCards_, which may have changed since the view read it, so its
    // range is checked. A running payment blocks Pay for every card, not just its own.
    if (index < 0 || index >= creditCards_.size() || payingCardId_) return;
    startTask(_payCard(creditCards_.at(index)), kTag);
}

// The card is taken by value because setWallets may replace creditCards_ while this coroutine
// waits for the sheet.
QCoro::Task<void> CreditCardSummaryWidgetState::_payCard(WalletViewWithMembersRow card) {
    QPointer<CreditCardSummaryWidgetState> self(this);
    const qint64 cardId = card.id().value_or(0);
    logFirebaseEvent(QStringLiteral("credit_card_pay_tap"));
    QList<WalletViewWithMembersRow> ordered = allWallets_;
    // Sorts a copy, so the home page's order in allWallets_ is kept. Wallets with the same
    // sequence, or none, which counts as 0, stay in that order among themselves.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.sequence().value_or(0) < b.sequence().value_or(0);
    });
    AddTransferParams params;
    for (const auto& w : ordered) {
        WalletDataStruct choice;
        choice.id = w.id().value_or(0);
        choice.name = w.name().value_or(QString());
        choice.currency = w.currencyCode().value_or(QString());
        choice.combinedData = choice.name() + QStringLiteral("(id:") + QString::number(choice.id()) + QLatin1Char(')');
        choice.sequence = w.sequence().value_or(0);
        params.wallets.append(choice);
    }
    // Preferably a wallet that is not another credit card pays.
    std::optional<qint64> source;
    // The first match in sequence order wins: with another credit card first and a cash wallet
    // second, the cash wallet pays. A wallet without a type counts as one that is not a credit
    // card.
    for (const auto& w : ordered) {
        if (w.id().value_or(0) != cardId && w.type() != QStringLiteral("credit")) {
            source = w.id().value_or(0);
            break;
        }
    }
    // Only other credit cards are left at this point, and the first of them pays. With no other
    // wallet at all the source stays unset.
    for (const auto& w : ordered) {
        if (source) break;
        if (w.id().value_or(0) != cardId) source = w.id().value_or(0);
    }
    params.initialMode = QStringLiteral("Transfer");
    params.sourceWalletId = source;
    params.destinationWalletId = cardId;
    params.presetItem = HomeCardsStrings::creditCardPayment();
    // The callback only collects the legs; the chat rows are written after the sheet has closed.
    // The list is shared because params, and the callback with it, is moved away, while this
    // coroutine still has to read the list. It stays empty when no transfer was made.
    auto legs = std::make_shared<QList<TransferredLeg>>();
    params.onTransferred = [legs](TransferredLeg out, TransferredLeg in) -> QCoro::Task<void> {
        legs->append(out);
        legs->append(in);
        co_return;
    };
    // Set and announced before the sheet opens, so that the view shows the card as paying and
    // payCard refuses another start.
    payingCardId_ = cardId;
    emit cardsChanged();
    co_await showAddTransferSheet(std::move(params));
    try {
        // The rows are written one after the other, the outgoing leg first, each under its own
        // leg's wallet. The loop uses no member of this object, so the rows are still written if
        // it has been destroyed meanwhile.
        for (const TransferredLeg& leg : *legs) {
            QJsonObject row;
            row.insert(QStringLiteral("wallet_id"), leg.walletId);
            row.insert(QStringLiteral("role"), QStringLiteral("assistant"));
            row.insert(QStringLiteral("is_transaction"), true);
            row.insert(QStringLiteral("transaction_id"), leg.rowId);
            co_await RepositoryRegistry::instance().chatHistory().insert(row);
        }
        // The message needs both a transfer and a living object: closing the sheet without a
        // transfer shows nothing.
        if (!legs->isEmpty() && self) showAppSnackBar(HomeCardsStrings::paymentRecorded());
    } catch (const std::exception& e) {
        // The transfer stays; the rest of the chat rows and the message are skipped.
        logLine(kTag, QStringLiteral("card payment chat rows failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    // Reached after a failed chat row too, since the catch falls through to here; otherwise Pay
    // would stay blocked for every card.
    payingCardId_.reset();
    emit cardsChanged();
}
