// The operations the typed, voice and photo roads of the chat page end in: the local
// overlay, the add, edit or delete reply (ChatEntryReplies) and the answers they leave
// in the exchange's assistant row (each written by the send's ChatExchange).
#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "component/chat/chat_message_list/chat_shown_rows.h"
#include "component/rewards/rewards_feature.h"
#include "services/dovra_island/dovra_island_service.h"
#include "kivo/util/async.h"

using ChatPageTags::kTag;

// Online needs both a network interface and a last known connection; either one missing counts as
// offline.
bool AddTransactionChatModeWidgetState::_isOffline() const {
    return !(connectivityService->hasNetworkInterface() && lastKnownConnected);
}

QVariantList AddTransactionChatModeWidgetState::localRows() const { return ChatShownRows::localRowMaps(localChatRows_); }

// Lays the patch over the best known columns of the row. An overlay entry comes first, since it
// holds earlier patches, then the last fetched row, and with neither the patch stands alone. A row
// with role "assistant" and an empty message, patched with message "Hi", keeps its role and shows
// "Hi".
void AddTransactionChatModeWidgetState::_showChatRowNow(std::optional<qint64> id, const QJsonObject& patch) {
    if (!id) return;
    QJsonObject columns;
    if (const auto it = localChatRows_.constFind(*id); it != localChatRows_.constEnd()) {
        columns = it->row.data();
    } else {
        for (const ChatHistoryWithInputViewRow& row : historyFetch_->lastRows()) {
            if (row.data().value(QStringLiteral("id")).toInteger() == *id) {
                columns = row.data();
                break;
            }
        }
    }
    for (auto it = patch.begin(); it != patch.end(); ++it) columns.insert(it.key(), it.value());
    // Written after the patch, so the stored row's id matches its key whatever the patch holds.
    columns.insert(QStringLiteral("id"), *id);
    // Every stored patch takes the next sequence number, so a row patched again counts as newer
    // than the entries stored before it.
    localChatRows_.insert(*id, LocalChatRow{ChatHistoryWithInputViewRow(columns), ++localRowSequence_});
    historyFetch_->resetRetries();
    emit overlayChanged();
}

void AddTransactionChatModeWidgetState::_forgetChatRow(std::optional<qint64> id) {
    // remove() reports whether an entry was there, so an unknown id sends no signal.
    if (!id || !localChatRows_.remove(*id)) return;
    emit overlayChanged();
}

// Not a coroutine itself: it packs the arguments and returns the task of carryOut() for the caller
// to await. The exchange is passed by reference and must live until that task ends.
QCoro::Task<std::optional<AddTransactionChatModeWidgetState::ActionOutcome>>
AddTransactionChatModeWidgetState::handleTransactionAction(ChatExchange& exchange, std::optional<qint64> assistantRowId,
                                                           TransactionDataMultipleApiResponseStruct reply,
                                                           QString message, TransactionAction::InputSource source,
                                                           std::optional<QString> imageUrl) {
    ChatExchange::Save save;
    save.reply = std::move(reply);
    save.message = std::move(message);
    save.source = source;
    save.assistantRowId = assistantRowId;
    save.imageUrl = std::move(imageUrl);
    return entries_->carryOut(exchange, std::move(save));
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_finishTimedOutSend(ChatExchange& exchange, std::optional<qint64> id,
                                                                        QString text) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // Without a row there is nowhere to write the text, but the send is still ended.
    if (id) co_await exchange.writeAnswer(id, text);
    if (self) endSend();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_persistClarifyReply(ChatExchange& exchange, std::optional<qint64> id,
                                                                         QString question) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // The row shows the text that writeQuestion() returns, not the question that was passed in.
    const QString text = co_await exchange.writeQuestion(id, question);
    if (self && id) setChatRowMessage(*id, text);
}

QCoro::Task<bool> AddTransactionChatModeWidgetState::handleStreakUpdateIfNeeded() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    StreakContext context{loads_->profileRows, loads_->badgeRows, streakUpdatedThisVisit_};
    const bool updated = co_await RewardsFeature::instance().handleStreakUpdate(context);
    // The result is still returned when the page has gone, but none of its members may be touched
    // after this point.
    if (!self) co_return updated;
    if (updated) {
        // Passed in the context of the next call, so an update already made during this visit is
        // known there. The island sync is started on its own and does not hold up the caller.
        streakUpdatedThisVisit_ = true;
        startTask(DovraIslandService::syncAfterLog(), QStringLiteral("[DovraIsland]"));
    }
    co_return updated;
}
