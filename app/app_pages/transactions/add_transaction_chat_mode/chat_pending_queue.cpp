// The chat page's side of the offline queue: the parser snapshot a queued message keeps,
// queueing a typed message, and the page's listeners on the queue.
#include <QPointer>
#include <algorithm>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/log.h"
#include "l10n/chat_strings.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/transaction_action/parser_request_texts.h"

using ChatPageTags::kTag;

namespace {

std::optional<QString> profileText(const QJsonObject& profile, const char* column, bool hasProfile) {
    if (!hasProfile) return std::nullopt;
    const QJsonValue v = profile.value(QLatin1String(column));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

}  // namespace

PendingChatContext AddTransactionChatModeWidgetState::_buildPendingContext() const {
    const FFAppState& app = FFAppState::instance();
    const bool hasProfile = !loads_->profileRows.isEmpty();
    const QJsonObject profile = hasProfile ? loads_->profileRows.first().data() : QJsonObject();
    PendingChatContext context;
    context.date = requestDate();
    context.categoryListExpense = _parserCategoryList(app.categoryListExpense());
    context.categoryListIncome = _parserCategoryList(app.categoryListIncome());
    context.categorisationRules = loads_->categorisationRules;
    const QString code = app.currentWallet().currency().code();
    context.currency = code.isEmpty() ? QStringLiteral("USD") : code;
    context.financialGoal = profileText(profile, "financial_goal", hasProfile);
    context.reduceSpending = profileText(profile, "reduce_spending", hasProfile);
    context.language = profileText(profile, "dovra_language", hasProfile);
    context.responseTone = app.dovraResponseTone();
    context.mood = app.dovraPersonality();
    context.userName = profileText(profile, "name", hasProfile);
    context.simpleMode = app.preference().simpleTransactionMode();
    context.chatHistoryJson = _parserChatHistory();
    return context;
}

bool AddTransactionChatModeWidgetState::_shouldQueueOffline() const {
    return _isOffline() && PendingChatParseService::isEnabled();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::queueTypedMessage(QString text, QString key) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    bool queued = false;
    try {
        co_await PendingChatParseService::instance().enqueueText(text, _buildPendingContext(), signedInUserId(),
                                                                 FFAppState::instance().currentWalletId(), key);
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
