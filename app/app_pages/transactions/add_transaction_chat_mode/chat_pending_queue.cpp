// The chat page's side of the offline queue: the request a queued message keeps (shaped
// by ChatRequestContext), queueing a typed message, and the page's listeners on the queue.
#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/log.h"
#include "l10n/chat_strings.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"

using ChatPageTags::kTag;

PendingChatContext AddTransactionChatModeWidgetState::_buildPendingContext() const {
    return _requestContext().pendingContext(ChatSnapshot::ofAppState(loads_->subcategories), _parserChatHistory());
}

bool AddTransactionChatModeWidgetState::_shouldQueueOffline() const {
    return _isOffline() && PendingChatParseService::isEnabled();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::queueTypedMessage(QString text, QString key,
                                                                       ChatExchange* exchange) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    bool queued = false;
    try {
        const PendingChatContext context = exchange ? exchange->pendingContext(_parserChatHistory()) : _buildPendingContext();
        const qint64 walletId = exchange ? exchange->snapshot().walletId : FFAppState::instance().currentWalletId();
        co_await PendingChatParseService::instance().enqueueText(text, context, signedInUserId(), walletId, key);
        queued = true;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("message not queued: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    endSend();
    if (queued) co_return;
    // Nothing is lost: the text stays in the field with the reason.
    if (messageText_.isEmpty()) setMessageText(text);
    messageError_ = ChatStrings::notQueued();
    emit messageChanged();
}
