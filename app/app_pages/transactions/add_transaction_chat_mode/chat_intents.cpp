// Replies that steer the app instead of logging an entry: a record to set up in Money
// Tools, money to move through the move-money sheet. Both exchanges leave the
// assistant's memory; what the sheet saves comes back into the chat as cards.
#include <QPointer>
#include <QScopeGuard>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "component/rewards/rewards_feature.h"
#include "component/transfer/add_transfer/transfer_sheet_presenter.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/chat_intent_strings.h"
#include "services/transaction_action/chat_steering.h"

QCoro::Task<void> AddTransactionChatModeWidgetState::_answerSteeringExchange(ChatExchange& exchange,
                                                                             std::optional<qint64> assistantRowId,
                                                                             std::optional<qint64> userRowId,
                                                                             std::optional<QString> hint) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const QList<qint64> ids = exchangeRowIds(assistantRowId, userRowId);
    co_await leaveAssistantMemory(ids);
    if (!self) co_return;
    for (ChatHistoryWithInputViewRow& row : chatRows) {
        if (ids.contains(row.data().value(QStringLiteral("id")).toInteger()))
            row.data().insert(QStringLiteral("excluded_from_ai_context"), true);
    }
    if (assistantRowId && hint) {
        co_await exchange.writeAnswer(assistantRowId, *hint);
        if (!self) co_return;
        setChatRowMessage(*assistantRowId, *hint);
    }
    emit chatRowsChanged();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_handleCreateResourceIntent(std::optional<qint64> assistantRowId,
                                                                                 QString resourceType,
                                                                                 std::optional<qint64> userRowId,
                                                                                 ChatExchange* exchange) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // Without a send's exchange (the reply came another way): one of its own, for now.
    const QPointer<ChatExchange> own = exchange ? nullptr : newExchange();
    if (own) exchange = own;
    const auto end = qScopeGuard([own] {
        if (own) own->deleteLater();
    });
    const QString word = ChatIntentStrings::resourceWithArticle(resourceType);
    co_await _answerSteeringExchange(*exchange, assistantRowId, userRowId, ChatIntentStrings::createResourceHint(word));
    if (!self) co_return;
    ConfirmDialogOptions options;
    options.message = ChatIntentStrings::createInMoneyToolsMessage(word);
    options.cancelText = ChatIntentStrings::notNow();
    const bool go =
        co_await showAppConfirmDialog(ChatIntentStrings::takeMeThere(), ChatIntentStrings::createInMoneyToolsTitle(), options);
    if (!self || !go) co_return;
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(QStringLiteral("MoneyTools"));
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_openMoveFundFromIntent(std::optional<qint64> assistantRowId,
                                                                             QString moveFundType,
                                                                             std::optional<qint64> userRowId,
                                                                             ChatExchange* exchange) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // Without a send's exchange (the reply came another way): one of its own, for now.
    const QPointer<ChatExchange> own = exchange ? nullptr : newExchange();
    if (own) exchange = own;
    const auto end = qScopeGuard([own] {
        if (own) own->deleteLater();
    });
    co_await _answerSteeringExchange(*exchange, assistantRowId, userRowId, ChatIntentStrings::moveFundOpened());
    if (self) co_await runMoveFundSheet(moveFundTabName(moveFundType).value_or(QString()));
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_showTransferCardNow(ChatExchange& exchange, ChatHistoryRow card) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // The card draws the leg's columns (type, amount, wallets), which only the joined
    // view carries; the bare row would draw an uncategorised entry of nothing.
    std::optional<ChatHistoryWithInputViewRow> shown;
    try {
        shown = co_await exchange.readCard(card.id());
    } catch (const std::exception& e) {
        logLine(ChatPageTags::kTag, QStringLiteral("transfer card not read: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    if (shown)
        _showChatRowNow(card.id(), shown->data());
    else
        requestChatFetch();  // the next fetch brings it whole, or retries
}

QCoro::Task<void> AddTransactionChatModeWidgetState::runMoveFundSheet(QString initialMode) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    QPointer<ChatExchange> exchange = newExchange();
    const auto end = qScopeGuard([exchange] {
        if (exchange) exchange->deleteLater();
    });
    moveSheetOpen_ = true;
    emit moveSheetChanged();

    // What the sheet reports, kept apart from the page so a late report finds it.
    struct Saved {
        std::optional<qint64> createdId;
        QList<TransferredLeg> legs;
    };
    auto saved = std::make_shared<Saved>();
    AddTransferParams params;
    params.wallets = loads_->wallets;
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

    if (saved->createdId) {
        QList<TransferredLeg> legs = saved->legs;
        if (legs.isEmpty()) legs.append(TransferredLeg{FFAppState::instance().currentWalletId(), *saved->createdId});
        for (const TransferredLeg& leg : legs) {
            const ChatHistoryRow row = co_await exchange->writeTransferCard(leg.walletId, leg.rowId);
            if (!self) co_return;
            // A card of this wallet's chat is shown at once; another wallet's waits for its chat.
            if (leg.walletId == FFAppState::instance().currentWalletId()) co_await _showTransferCardNow(*exchange, row);
            if (!self) co_return;
        }
    }
    if (!self) co_return;
    emit chatRowsChanged();
    if (saved->createdId) co_await RewardsFeature::instance().evaluateGoalsAndCelebrate();
}
