// The operations the typed, voice and photo roads of the chat page end in: the local
// overlay, carrying out an add, edit or delete reply, and the answers they leave in the
// exchange's assistant row (each written by the send's ChatExchange).
#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "component/chat/chat_message_list/chat_shown_rows.h"
#include "component/rewards/rewards_feature.h"
#include "services/dovra_island/dovra_island_service.h"
#include "services/widget_data_sync/widget_data_sync.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/chat_strings.h"

using ChatPageTags::kTag;

bool AddTransactionChatModeWidgetState::_isOffline() const {
    return !(connectivityService->hasNetworkInterface() && lastKnownConnected);
}

QVariantList AddTransactionChatModeWidgetState::localRows() const { return ChatShownRows::localRowMaps(localChatRows_); }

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
    columns.insert(QStringLiteral("id"), *id);
    localChatRows_.insert(*id, LocalChatRow{ChatHistoryWithInputViewRow(columns), ++localRowSequence_});
    historyFetch_->resetRetries();
    emit overlayChanged();
}

void AddTransactionChatModeWidgetState::_forgetChatRow(std::optional<qint64> id) {
    if (!id || !localChatRows_.remove(*id)) return;
    emit overlayChanged();
}

QCoro::Task<std::optional<AddTransactionChatModeWidgetState::ActionOutcome>>
AddTransactionChatModeWidgetState::handleTransactionAction(ChatExchange& exchange, std::optional<qint64> assistantRowId,
                                                           TransactionDataMultipleApiResponseStruct reply,
                                                           QString message, TransactionAction::InputSource source,
                                                           std::optional<QString> imageUrl) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    QString failedText = ChatStrings::transactionSaveFailed();
    lastActionFailed_ = false;
    try {
        co_return co_await _runTransactionAction(exchange, assistantRowId, imageUrl, reply, message, source);
    } catch (const EntryNotFoundError& e) {
        logLine(kTag, QStringLiteral("transaction action failed: ") + QString::fromUtf8(e.what()));
        failedText = ChatStrings::entryNotFound();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("transaction action failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return std::nullopt;
    lastActionFailed_ = true;
    emit sendingChanged();
    co_await exchange.writeFailureAnswer(assistantRowId, failedText);
    co_return std::nullopt;
}

QCoro::Task<AddTransactionChatModeWidgetState::ActionOutcome> AddTransactionChatModeWidgetState::_runTransactionAction(
    ChatExchange& exchange, std::optional<qint64> assistantRowId, std::optional<QString> imageUrl,
    TransactionDataMultipleApiResponseStruct reply, QString message, TransactionAction::InputSource source) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const QString intent = reply.intent();
    ChatExchange::Save save;
    save.reply = std::move(reply);
    save.message = std::move(message);
    save.source = source;
    save.assistantRowId = assistantRowId;
    save.imageUrl = std::move(imageUrl);
    ActionOutcome outcome = co_await exchange.save(std::move(save), uncategorisedSheet);
    if (!self) co_return outcome;
    if (intent == u"add_transaction") HapticFeedback::instance().impact(HapticFeedback::Impact::Medium);
    if (intent == u"edit_transaction") HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
    startTask(WidgetDataSync::instance().syncFromQuery(WidgetHomeView::current()), QStringLiteral("[WidgetSync]"));
    startTask(WidgetBudgetSync::instance().sync(true), QStringLiteral("[WidgetBudgetSync]"));
    startTask(DovraIslandService::syncAfterLog(), QStringLiteral("[DovraIsland]"));
    co_return outcome;
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_finishTimedOutSend(ChatExchange& exchange, std::optional<qint64> id,
                                                                        QString text) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    if (id) co_await exchange.writeAnswer(id, text);
    if (self) endSend();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_persistClarifyReply(ChatExchange& exchange, std::optional<qint64> id,
                                                                         QString question) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    QString text = question.trimmed();
    if (text.isEmpty()) text = FFLocalizations::of().getText(QStringLiteral("add_transaction_chat.tell_me_more"));  // "Could you tell me a bit more ..."
    if (id) co_await exchange.writeAnswer(id, text);
    if (!self) co_return;
    for (ChatHistoryWithInputViewRow& row : chatRows) {
        if (id && row.data().value(QStringLiteral("id")).toInteger() == *id) {
            row.data().insert(QStringLiteral("message"), text);
            break;
        }
    }
}

QCoro::Task<bool> AddTransactionChatModeWidgetState::handleStreakUpdateIfNeeded() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    StreakContext context{loads_->profileRows, loads_->badgeRows, streakUpdatedThisVisit_};
    const bool updated = co_await RewardsFeature::instance().handleStreakUpdate(context);
    if (!self) co_return updated;
    if (updated) {
        streakUpdatedThisVisit_ = true;
        startTask(DovraIslandService::syncAfterLog(), QStringLiteral("[DovraIsland]"));
    }
    co_return updated;
}
