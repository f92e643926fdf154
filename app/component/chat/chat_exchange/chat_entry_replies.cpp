/*
 * Runs one save through the exchange and starts the work a stored entry sets off. The widget and
 * island refreshes are started without being awaited, so the outcome returns before they finish. A
 * standard exception from the save ends here: it becomes a flag, a signal and a text in the
 * assistant row, and the caller gets an empty optional instead of a throw.
 */
#include "component/chat/chat_exchange/chat_entry_replies.h"

#include <QPointer>

#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "component/chat/chat_exchange/chat_send_tag.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/chat_strings.h"
#include "services/dovra_island/dovra_island_service.h"
#include "services/widget_data_sync/widget_data_sync.h"

using ChatSendTag::kTag;

ChatEntryReplies::ChatEntryReplies(QObject* parent) : QObject(parent) {
    uncategorisedSheet = [](InputRow row, QString type) { return UncategorisedSheetPresenter::instance().open(row, type); };
}

QCoro::Task<std::optional<ChatActionOutcome>> ChatEntryReplies::carryOut(ChatExchange& exchange, ChatExchange::Save save) {
    QPointer<ChatEntryReplies> self = this;
    // Both are copied out now because `save` is moved into the exchange below, while the haptic
    // and the failure answer still need them.
    const std::optional<qint64> assistantRowId = save.assistantRowId;
    const QString intent = save.reply.intent();
    QString failedText = ChatStrings::transactionSaveFailed();
    lastFailed_ = false;
    try {
        ChatActionOutcome outcome = co_await exchange.save(std::move(save), uncategorisedSheet);
        // The entry is stored even if this object went meanwhile, so the outcome is still handed
        // back; only the haptic and the refreshes are skipped.
        if (!self) co_return outcome;
        if (intent == u"add_transaction") HapticFeedback::instance().impact(HapticFeedback::Impact::Medium);
        if (intent == u"edit_transaction") HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
        startTask(WidgetDataSync::instance().syncFromQuery(WidgetHomeView::current()), QStringLiteral("[WidgetSync]"));
        startTask(WidgetBudgetSync::instance().sync(true), QStringLiteral("[WidgetBudgetSync]"));
        startTask(DovraIslandService::syncAfterLog(), QStringLiteral("[DovraIsland]"));
        co_return outcome;
    } catch (const EntryNotFoundError& e) {
        logLine(kTag, QStringLiteral("transaction action failed: ") + QString::fromUtf8(e.what()));
        failedText = ChatStrings::entryNotFound();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("transaction action failed: ") + QString::fromUtf8(e.what()));
    }
    // A handler cannot contain a co_await, so the handlers only log and choose the text, and the
    // answer is written after them.
    if (!self) co_return std::nullopt;
    lastFailed_ = true;
    emit lastFailedChanged();
    co_await exchange.writeFailureAnswer(assistantRowId, failedText);
    co_return std::nullopt;
}
