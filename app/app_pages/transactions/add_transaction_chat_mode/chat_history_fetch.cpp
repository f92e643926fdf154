// The chat page's conversation: fetching the newest rows of the wallet with a time limit
// and retries, the guard that keeps an older fetch from replacing a newer one, paging,
// and the shown rows rebuilt (see ChatShownRows) as fetches, the overlay and the queue
// change.
#include <QPointer>
#include <cmath>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "component/chat/chat_message_list/chat_shown_rows.h"
#include "repositories/chat_history_repository.h"
#include "repositories/repository_registry.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"

using ChatPageTags::kTag;

namespace {

constexpr double kPagingEdge = 200;
constexpr int kPageStep = 10;
constexpr int kMaxRetries = 3;

qint64 currentWalletId() { return FFAppState::instance().currentWalletId(); }

}  // namespace

void AddTransactionChatModeWidgetState::requestChatFetch() {
    if (isDisposed_) return;
    const qint64 wallet = currentWalletId();
    // A fetch of the same rows under way may have started before the occasion (a write
    // of the page): one more follows it.
    if (chatFetch_ && chatFetch_->pageSize == chatPageSize_ && chatFetch_->walletId == wallet) {
        chatFetchAgain_ = true;
        return;
    }
    _startChatFetch(chatPageSize_, wallet);
}

void AddTransactionChatModeWidgetState::_startChatFetch(int pageSize, qint64 walletId) {
    const ChatFetch fetch{++localRowSequence_, pageSize, walletId};
    chatFetch_ = fetch;
    chatFetchAgain_ = false;
    if (!connectivityService->hasNetworkInterface()) {
        // Not a fallback: nothing is retried until an occasion after the interface returns.
        _endChatFetch(fetch, _degradedChatRows(walletId), false);
        return;
    }
    auto progress = std::make_shared<ChatFetchProgress>();
    QPointer<AddTransactionChatModeWidgetState> self = this;
    QTimer::singleShot(timings.chatFetchLimitMs, this, [self, progress, fetch] {
        if (!self || progress->done) return;
        progress->fellBack = true;
        self->_endChatFetch(fetch, self->_degradedChatRows(fetch.walletId), true);
    });
    startTask(runChatFetch(progress, fetch), kTag);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::runChatFetch(std::shared_ptr<ChatFetchProgress> progress,
                                                                  ChatFetch fetch) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    std::optional<QList<ChatHistoryWithInputViewRow>> rows;
    try {
        rows = co_await RepositoryRegistry::instance().chatHistory().queryWalletHistory(fetch.walletId, fetch.pageSize);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("chat history fetch failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    const bool answered = progress->fellBack;
    progress->done = true;
    if (!rows) {
        if (!answered) _endChatFetch(fetch, _degradedChatRows(fetch.walletId), true);
        co_return;
    }
    const bool accepted = _acceptChatRows(*rows, fetch.walletId, fetch.pageSize, fetch.sequence);
    if (answered) {
        // Late rows, after the fallback was shown: drawn as they are, without a new fetch.
        if (accepted) drawChatRows(fetch.pageSize, fetch.walletId, *rows);
        co_return;
    }
    _endChatFetch(fetch, accepted ? rows : std::nullopt, false);
}

void AddTransactionChatModeWidgetState::_endChatFetch(const ChatFetch& fetch,
                                                      const std::optional<QList<ChatHistoryWithInputViewRow>>& rows,
                                                      bool fellBack) {
    if (rows) drawChatRows(fetch.pageSize, fetch.walletId, *rows);
    if (!chatFetch_ || chatFetch_->sequence != fetch.sequence) return;
    chatFetch_.reset();
    if (fellBack) _scheduleChatRetry();
    if (chatFetchAgain_) {
        chatFetchAgain_ = false;
        requestChatFetch();
    }
}

QList<ChatHistoryWithInputViewRow> AddTransactionChatModeWidgetState::_degradedChatRows(qint64 walletId) const {
    return lastChatRowsWalletId_ == walletId ? lastChatRows : QList<ChatHistoryWithInputViewRow>();
}

bool AddTransactionChatModeWidgetState::_acceptChatRows(const QList<ChatHistoryWithInputViewRow>& rows, qint64 walletId,
                                                        int pageSize, int sequence) {
    if (sequence < acceptedChatSequence_) return false;
    acceptedChatSequence_ = sequence;
    lastChatRows = rows;
    lastChatRowsWalletId_ = walletId;
    if (chatRetryTimer_) chatRetryTimer_->stop();
    chatRetryAttempts_ = 0;
    if (ChatShownRows::dropConfirmedRows(localChatRows_, rows, walletId, pageSize, sequence)) emit overlayChanged();
    return true;
}

bool AddTransactionChatModeWidgetState::chatRetryPending() const { return chatRetryTimer_ && chatRetryTimer_->isActive(); }

void AddTransactionChatModeWidgetState::_scheduleChatRetry() {
    if (isDisposed_ || !connectivityService->hasNetworkInterface() || chatRetryPending() ||
        chatRetryAttempts_ >= kMaxRetries)
        return;
    if (!chatRetryTimer_) {
        chatRetryTimer_ = new QTimer(this);
        chatRetryTimer_->setSingleShot(true);
        connect(chatRetryTimer_, &QTimer::timeout, this, &AddTransactionChatModeWidgetState::requestChatFetch);
    }
    chatRetryTimer_->start(timings.chatRetryBaseMs * (1 << chatRetryAttempts_));
    ++chatRetryAttempts_;
}

void AddTransactionChatModeWidgetState::drawChatRows(int pageSize, qint64 walletId,
                                                     const QList<ChatHistoryWithInputViewRow>& rows) {
    // Rows of a wallet left meanwhile are never shown for the new one.
    if (walletId != currentWalletId()) return;
    drawnRows_ = rows;
    drawnWalletId_ = walletId;
    if (pageSize == chatPageSize_) {
        hasMoreChats_ = rows.size() >= chatPageSize_;
        isLoadingMoreChats_ = false;
    }
    rebuildChatRows();
}

void AddTransactionChatModeWidgetState::rebuildChatRows() {
    const bool sameWallet = drawnWalletId_ == currentWalletId();
    chatRows = ChatShownRows::withLocalRows(localChatRows_, sameWallet ? drawnRows_ : QList<ChatHistoryWithInputViewRow>(),
                                            currentWalletId());
    emit chatRowsChanged();
}

void AddTransactionChatModeWidgetState::rebuildPendingRows() {
    pendingRows = ChatShownRows::pendingRows(PendingChatParseService::instance().itemsForWallet(currentWalletId()));
    emit chatRowsChanged();
}

QVariantList AddTransactionChatModeWidgetState::displayRows() const {
    return ChatShownRows::displayRows(pendingRows, chatRows);
}

void AddTransactionChatModeWidgetState::_onChatScroll(double position, double maxScrollExtent) {
    if (position < maxScrollExtent - kPagingEdge || isLoadingMoreChats_ || !hasMoreChats_) return;
    isLoadingMoreChats_ = true;
    chatPageSize_ += kPageStep;
    emit chatRowsChanged();
    requestChatFetch();
}

void AddTransactionChatModeWidgetState::returnedFromOpenedPage() {
    requestChatFetch();
    startTask(refreshBudgetStatus(), kTag);
}

std::optional<QString> AddTransactionChatModeWidgetState::pendingItemOfRow(qint64 rowId) const {
    if (rowId >= 0) return std::nullopt;
    const QList<PendingChatItem> items = PendingChatParseService::instance().itemsForWallet(currentWalletId());
    const qsizetype newestFirst = (-rowId - 1) / 2;
    if (newestFirst >= items.size()) return std::nullopt;
    return items[items.size() - 1 - newestFirst].localId;
}

void AddTransactionChatModeWidgetState::retryPendingRow(qint64 rowId) {
    if (const auto id = pendingItemOfRow(rowId)) PendingChatParseService::instance().retryItem(*id, currentWalletId());
}

void AddTransactionChatModeWidgetState::discardPendingRow(qint64 rowId) {
    if (const auto id = pendingItemOfRow(rowId)) PendingChatParseService::instance().discardItem(*id);
}
