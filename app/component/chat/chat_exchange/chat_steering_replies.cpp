/*
 * Carries out the replies that lead the user elsewhere in the app instead of logging an entry.
 * These replies share one first step, which takes the exchange's rows out of the assistant's
 * memory and writes a hint into the assistant row; only then does a page, dialog or sheet open.
 * The move-money sheet goes further and writes a chat card for each leg of a saved transfer. Since
 * dialogs and sheets can outlast this object, the coroutines test a QPointer to it after each wait
 * that is followed by member access.
 */
#include "component/chat/chat_exchange/chat_steering_replies.h"

#include <QPointer>
#include <QScopeGuard>
#include <memory>

#include "app_state.h"
#include "component/rewards/rewards_feature.h"
#include "component/transfer/add_transfer/transfer_sheet_presenter.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/chat_intent_strings.h"
#include "l10n/chat_strings.h"
#include "services/transaction_action/chat_steering.h"

namespace {

// Without a send's exchange (the reply came another way) a reply gets one of its own,
// for now: it goes with this guard.
struct OwnExchange {
    // Takes the caller's pointer by reference and fills it in when it is null, so the caller can
    // dereference it afterwards. When an exchange was passed in, own stays null and the destructor
    // leaves that exchange alone.
    OwnExchange(ChatExchange*& exchange, const std::function<ChatExchange*()>& make) {
        if (exchange) return;
        own = make();
        exchange = own;
    }
    ~OwnExchange() {
        if (own) own->deleteLater();
    }
    // A copy would schedule the exchange's deletion when the copy ends, while the first guard's
    // scope may still be using it.
    OwnExchange(const OwnExchange&) = delete;
    OwnExchange& operator=(const OwnExchange&) = delete;

    // Turns null by itself if the exchange is deleted earlier, so the destructor does not touch a
    // dead object.
    QPointer<ChatExchange> own;
};

}  // namespace

ChatSteeringReplies::ChatSteeringReplies(std::function<ChatExchange*()> newExchange,
                                         std::function<QList<WalletDataStruct>()> wallets, QObject* parent)
    : QObject(parent), newExchange_(std::move(newExchange)), wallets_(std::move(wallets)) {}

// The rows leave the memory before anything is shown, and the view is told only once that is done.
// Without an assistant row or a hint no text is written, but the two row signals are still sent.
QCoro::Task<void> ChatSteeringReplies::answer(ChatExchange& exchange, std::optional<qint64> assistantRowId,
                                              std::optional<qint64> userRowId, std::optional<QString> hint) {
    QPointer<ChatSteeringReplies> self = this;
    const QList<qint64> ids = exchangeRowIds(assistantRowId, userRowId);
    co_await leaveAssistantMemory(ids);
    if (!self) co_return;
    emit rowsLeftMemory(ids);
    if (assistantRowId && hint) {
        co_await exchange.writeAnswer(assistantRowId, *hint);
        if (!self) co_return;
        emit rowMessageSet(*assistantRowId, *hint);
    }
    emit rowsChanged();
}

QCoro::Task<void> ChatSteeringReplies::openRecurring(ChatExchange& exchange, std::optional<qint64> assistantRowId,
                                                     std::optional<qint64> userRowId) {
    QPointer<ChatSteeringReplies> self = this;
    co_await answer(exchange, assistantRowId, userRowId, ChatStrings::recurringPageOpened());
    if (!self) co_return;
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(QStringLiteral("RecurringTransaction"));
}

QCoro::Task<void> ChatSteeringReplies::createResource(ChatExchange* exchange, std::optional<qint64> assistantRowId,
                                                      QString resourceType, std::optional<qint64> userRowId) {
    QPointer<ChatSteeringReplies> self = this;
    // The guard lives in the coroutine's frame, so an exchange made here lasts through the waits
    // below, the dialog included. It must stand before the first use of the pointer, which may be
    // null until then.
    const OwnExchange own(exchange, newExchange_);
    const QString word = ChatIntentStrings::resourceWithArticle(resourceType);
    co_await answer(*exchange, assistantRowId, userRowId, ChatIntentStrings::createResourceHint(word));
    if (!self) co_return;
    ConfirmDialogOptions options;
    options.message = ChatIntentStrings::createInMoneyToolsMessage(word);
    options.cancelText = ChatIntentStrings::notNow();
    const bool go =
        co_await showAppConfirmDialog(ChatIntentStrings::takeMeThere(), ChatIntentStrings::createInMoneyToolsTitle(), options);
    if (!self || !go) co_return;
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(QStringLiteral("MoneyTools"));
}

QCoro::Task<void> ChatSteeringReplies::moveFund(ChatExchange* exchange, std::optional<qint64> assistantRowId,
                                                QString moveFundType, std::optional<qint64> userRowId) {
    QPointer<ChatSteeringReplies> self = this;
    const OwnExchange own(exchange, newExchange_);
    co_await answer(*exchange, assistantRowId, userRowId, ChatIntentStrings::moveFundOpened());
    // A type with no matching tab gives an empty initial mode, and the sheet is opened all the
    // same.
    if (self) co_await runMoveFundSheet(moveFundTabName(moveFundType).value_or(QString()));
}

QCoro::Task<void> ChatSteeringReplies::runMoveFundSheet(QString initialMode) {
    QPointer<ChatSteeringReplies> self = this;
    // The sheet's cards get an exchange of their own, made before the sheet opens, so this method
    // can also run without a send behind it.
    QPointer<ChatExchange> exchange = newExchange_();
    const auto end = qScopeGuard([exchange] {
        if (exchange) exchange->deleteLater();
    });
    moveSheetOpen_ = true;
    emit moveSheetChanged();

    // What the sheet reports, kept apart from this object so a late report finds it.
    struct Saved {
        std::optional<qint64> createdId;
        QList<TransferredLeg> legs;
    };
    // The callbacks each hold a share of this record, so it stays valid even if the sheet reports
    // after this coroutine has ended.
    auto saved = std::make_shared<Saved>();
    AddTransferParams params;
    params.wallets = wallets_();
    params.initialMode = initialMode;
    params.onCreated = [saved](qint64 id) -> QCoro::Task<void> {
        saved->createdId = id;
        co_return;
    };
    params.onTransferred = [saved](TransferredLeg from, TransferredLeg to) -> QCoro::Task<void> {
        saved->legs = {from, to};
        co_return;
    };
    co_await showAddTransferSheet(std::move(params));
    if (!self) co_return;
    moveSheetOpen_ = false;
    emit moveSheetChanged();

    // The created id decides whether anything was saved; without it no card is written. A report
    // without legs is treated as one leg in the current wallet. For example, with wallet 3 current
    // and legs in wallets 3 and 7, two cards are written and only the first is shown now.
    if (saved->createdId) {
        QList<TransferredLeg> legs = saved->legs;
        if (legs.isEmpty()) legs.append(TransferredLeg{FFAppState::instance().currentWalletId(), *saved->createdId});
        for (const TransferredLeg& leg : legs) {
            if (!exchange) co_return;
            const ChatHistoryRow row = co_await exchange->writeTransferCard(leg.walletId, leg.rowId);
            // Either object can go during the write, and the next lines need both. Stopping here
            // also drops the cards of the remaining legs.
            if (!self || !exchange) co_return;
            // A card of this wallet's chat is shown at once; another wallet's waits for its chat.
            if (leg.walletId == FFAppState::instance().currentWalletId()) {
                const bool shown = co_await exchange->showCard(row);
                if (!self) co_return;
                if (!shown) emit cardUnread();
            }
            if (!self) co_return;
        }
    }
    if (!self) co_return;
    // Sent even when the sheet was closed without saving. The goals are evaluated only after a
    // saved transfer, once its cards are written.
    emit rowsChanged();
    if (saved->createdId) co_await RewardsFeature::instance().evaluateGoalsAndCelebrate();
}
